#pragma once

#include "scenes/SniperLevelsContent.h"

namespace engine {
class Scene;
struct CharacterAsset;
} // namespace engine

namespace vantrel {

struct SniperGameplayParts;

// Builds the second mode's "Gameplay" scene from its level file for the sub-mode and level the
// mode's menu chose: the services (touch input, physics), the ground, the level manager with its
// screens, the player, the gorilla templates, every level, and the intro that starts the chosen one.
class SniperGameplayBuilder {
public:
    // `gorilla`: the gorillas' figure, clips and machines.
    static void build(engine::Scene& scene, const SniperLevelsContent& content, const engine::CharacterAsset& gorilla);

    static constexpr float navCellSize = 1.0f;

    SniperGameplayBuilder() = delete;

private:
    static void buildServices(engine::Scene& scene, const SniperLevelsContent& content);
    static void buildNavigation(engine::Scene& scene);
    static void buildManager(engine::Scene& scene, SniperGameplayParts& parts);
    static void buildGorillas(engine::Scene& scene, const SniperLevelsContent& content,
                              const engine::CharacterAsset& gorilla, SniperGameplayParts& parts);
};

} // namespace vantrel
