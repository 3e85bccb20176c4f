#pragma once

#include "scenes/ChapterContent.h"
#include "scenes/EffectPresets.h"
#include "scenes/SkinCatalog.h"
#include "scenes/WeaponModels.h"

namespace engine {
class Scene;
struct CharacterAsset;
} // namespace engine

namespace vantrel {

struct ChapterSceneParts;

// Builds a playable chapter scene from its content: the services it runs on (touch input, its
// physics world), the arena, the sound manager, the mission manager with its HUD and panels,
// the player (with a body in the worn skin for the third-person view), the enemy templates, the
// routes and the levels.
class ChapterSceneBuilder {
public:
    // What the chapter's content files do not say: the look of its weapons, of the enemy
    // soldiers (figure, clips and state machine), of the player's skins and of the effects.
    struct Looks {
        const WeaponModels& weapons;
        const engine::CharacterAsset& soldier;
        const SkinCatalog& skins;
        const EffectPresets& effects;
    };

    static void build(engine::Scene& scene, const ChapterContent& content, const Looks& looks);

    ChapterSceneBuilder() = delete;

private:
    static void buildServices(engine::Scene& scene, ChapterSceneParts& parts);
    static void buildSoundManager(engine::Scene& scene);
    static void buildManager(engine::Scene& scene, ChapterSceneParts& parts);
    // The weapons' effects (impacts, blood, the grenade's blast) burst into particles.
    static void addEffectParticles(engine::Scene& scene, const EffectPresets& effects);
    static void buildPlayerBody(const SkinCatalog& skins, ChapterSceneParts& parts);
    static void buildEnemyTemplates(engine::Scene& scene, const ChapterContent& content,
                                    const engine::CharacterAsset& soldier, ChapterSceneParts& parts);
};

} // namespace vantrel
