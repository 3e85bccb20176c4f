#pragma once

#include "scenes/ChapterContent.h"
#include "scenes/WeaponModels.h"

namespace engine {
class Scene;
struct CharacterAsset;
} // namespace engine

namespace vantrel {

struct ChapterSceneParts;

// Builds a playable chapter scene from its content: the services it runs on (touch input, its
// physics world), the arena, the sound manager, the mission manager with its HUD and panels,
// the player, the enemy templates, the routes and the levels.
class ChapterSceneBuilder {
public:
    // `soldier`: the enemies' figure, clips and state machine.
    static void build(engine::Scene& scene, const ChapterContent& content, const WeaponModels& weapons,
                      const engine::CharacterAsset& soldier);

    ChapterSceneBuilder() = delete;

private:
    static void buildServices(engine::Scene& scene, ChapterSceneParts& parts);
    static void buildSoundManager(engine::Scene& scene);
    static void buildManager(engine::Scene& scene, ChapterSceneParts& parts);
    static void buildEnemyTemplates(engine::Scene& scene, const ChapterContent& content,
                                    const engine::CharacterAsset& soldier, ChapterSceneParts& parts);
};

} // namespace vantrel
