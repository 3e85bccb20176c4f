#pragma once

#include "scenes/SniperLevelsContent.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

struct SniperGameplayParts;
class GameSceneManager;

// The intro of the "Gameplay" scene for the sub-mode being played: the level number, the skip
// and play buttons, the chat panel and its writer, every level's scenery and parachute points,
// the aeroplane with the jumper's cut-scene, and the parachute with the camera that follows it.
class SniperIntroBuilder {
public:
    static constexpr float jumpSeconds = 2.5f;

    static void build(engine::Scene& scene, const SniperLevelsContent& content, SniperGameplayParts& parts);

    SniperIntroBuilder() = delete;

private:
    static void buildUi(engine::GameObject& canvas, const SniperLevelsContent& content, GameSceneManager& intro);
    static void buildWriter(engine::GameObject& canvas, const SniperLevelsContent& content, GameSceneManager& intro);
    static engine::GameObject& rowTemplate(engine::GameObject& parent, const std::string& name, float x,
                                           const SniperLevelsContent& content);
    static void buildParachute(engine::Scene& scene, GameSceneManager& intro);
    static void buildAeroPlane(engine::Scene& scene, GameSceneManager& intro);
};

} // namespace vantrel
