#pragma once

#include "scenes/ChapterContent.h"
#include "scenes/SkinCatalog.h"
#include "scenes/WeaponModels.h"

namespace engine {
class Scene;
}

namespace vantrel {

struct ChapterSceneParts;

// Builds a playable chapter scene from its content: the services it runs on (touch input, its
// physics world), the arena, the sound manager, the mission manager with its HUD and panels,
// the player (with a body in the worn skin for the third-person view), the enemy templates, the
// routes and the levels.
class ChapterSceneBuilder {
public:
    static void build(engine::Scene& scene, const ChapterContent& content, const WeaponModels& weapons,
                      const SkinCatalog& skins);

    ChapterSceneBuilder() = delete;

private:
    static void buildServices(engine::Scene& scene, ChapterSceneParts& parts);
    static void buildSoundManager(engine::Scene& scene);
    static void buildManager(engine::Scene& scene, ChapterSceneParts& parts);
    static void buildPlayerBody(const SkinCatalog& skins, ChapterSceneParts& parts);
    static void buildEnemyTemplates(engine::Scene& scene, const ChapterContent& content, ChapterSceneParts& parts);
};

} // namespace vantrel
