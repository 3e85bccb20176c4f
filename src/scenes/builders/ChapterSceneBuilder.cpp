#include "scenes/builders/ChapterSceneBuilder.h"

#include "frontend/PanelStack.h"
#include "frontend/SoundManager_Script.h"
#include "missions/ForestLevelManagerScript.h"
#include "missions/Vantrel_DesertLevelManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/kits/fps/Inventory.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/builders/ArenaBuilder.h"
#include "scenes/builders/CharacterFigureBuilder.h"
#include "scenes/builders/DecorationBuilder.h"
#include "scenes/builders/ChapterSceneParts.h"
#include "scenes/builders/EnemyTemplateBuilder.h"
#include "scenes/builders/LevelBuilder.h"
#include "scenes/builders/MissionHudBuilder.h"
#include "scenes/builders/MissionPanelsBuilder.h"
#include "scenes/builders/PlayerRigBuilder.h"
#include "scenes/runtime/ControlActions.h"
#include "scenes/runtime/ThirdPersonBody.h"
#include "scenes/runtime/TouchInputInstaller.h"
#include "scenes/runtime/PointerLockDuringPlay.h"

#include <string>

namespace vantrel {

namespace {
constexpr int soundSources = 5;
}

void ChapterSceneBuilder::build(engine::Scene& scene, const ChapterContent& content, const Looks& looks) {
    ChapterSceneParts parts;
    buildServices(scene, parts);
    ArenaBuilder::build(scene, content);
    buildSoundManager(scene);
    buildManager(scene, parts);
    MissionHudBuilder::build(scene, content.texts, parts);
    MissionPanelsBuilder::build(scene, content.texts, parts);
    PlayerRigBuilder::build(scene, content, looks.weapons, parts);
    addEffectParticles(scene, looks.effects);
    DecorationBuilder::build(scene, content.decorations, {looks.effects, looks.soldier});
    MissionHudBuilder::connectPlayer(parts);
    buildPlayerBody(looks.skins, parts);
    buildEnemyTemplates(scene, content, looks.soldier, parts);
    LevelBuilder::buildRoutes(scene, content, parts);
    LevelBuilder::buildLevels(scene, content, parts);
}

void ChapterSceneBuilder::buildServices(engine::Scene& scene, ChapterSceneParts& parts) {
    // The scene's own world, there before any collider of the scene switches on; a reload
    // never meets the old one.
    if (engine::PhysicsWorld::of(scene.engine()) == nullptr) {
        engine::PhysicsWorld::createIn(scene);
    } else {
        engine::Log::error("chapter scene: the engine already has a physics world; this scene uses that one");
    }
    // The first root: created before anything else of the scene switches on.
    engine::GameObject& services = scene.createObject("SceneServices");
    services.addComponent<TouchInputInstaller>();

    parts.bulletUnit = engine::fps::makeUnitType("Bullet");
    parts.grenadeUnit = engine::fps::makeUnitType("GrenadeThrower");
    // The kinds of ammunition the top-ups look up by name; the first inventory of the scene.
    auto& kinds = scene.createObject("SceneInventory").addComponent<engine::fps::Inventory>();
    kinds.unitBanks.push_back({parts.bulletUnit, 0, -1});
    kinds.unitBanks.push_back({parts.grenadeUnit, 0, -1});
}

void ChapterSceneBuilder::buildSoundManager(engine::Scene& scene) {
    engine::GameObject& object = scene.createObject("SoundManager");
    auto& sound = object.addComponent<SoundManager_Script>();
    for (int i = 0; i < soundSources; ++i) {
        scene.createObject("Source" + std::to_string(i), &object).addComponent<engine::AudioSource>();
    }
    object.child(SoundManager_Script::musicSource).getComponent<engine::AudioSource>()->loop = true;
    // The rain is the chapter's music; the synthesiser makes every clip, so no sound files ship.
    // Made once and shared: synthesising them again took most of every load of a chapter.
    sound.mmSound = engine::ClipLibrary::find("rain");
    sound.rainSound = sound.mmSound;
    sound.buttonClick = engine::ClipLibrary::find("click");
    sound.dingSound = engine::ClipLibrary::find("ding");
    sound.missioncomplete = engine::ClipLibrary::find("jingle");
    sound.levelComplete = sound.missioncomplete;
    sound.deathsound = engine::ClipLibrary::find("death");
    sound.levelFail = sound.deathsound;
    sound.DeathSounds = {engine::ClipLibrary::find("enemy death 0"), engine::ClipLibrary::find("enemy death 1"),
                         engine::ClipLibrary::find("enemy death 2")};
    sound.cashCollectSound = sound.dingSound;
}

void ChapterSceneBuilder::buildManager(engine::Scene& scene, ChapterSceneParts& parts) {
    engine::GameObject& object = scene.createObject("LevelManager");
    parts.manager = &object.addComponent<ForestLevelManagerScript>();
    object.addComponent<Vantrel_DesertLevelManagerScript>();
    // "Pause" is the HUD's pause button; Esc and a controller's Start press it too. With a panel
    // up it goes back one panel instead (out of the pause panel; never out of a failed level's),
    // and once the level has failed or completed it does nothing.
    engine::Ref<PanelStack> panels = &PanelStack::in(scene);
    panels->answersEscape = false;
    auto& controls = object.addComponent<ControlActions>();
    controls.bind(std::string(engine::touch::names::pause), [manager = parts.manager, panels] {
        if (panels && panels->back()) {
            return;
        }
        if (manager && manager->levelendcheck) {
            manager->LevelPauseFunction();
        }
    });
    parts.pointerLock = &object.addComponent<PointerLockDuringPlay>();
    parts.pointerLock->manager = parts.manager;
}

void ChapterSceneBuilder::addEffectParticles(engine::Scene& scene, const EffectPresets& effects) {
    struct Burst {
        const char* object;
        const char* preset;
    };
    static constexpr Burst bursts[] = {
        {"GrenadeExplosion", "explosion"}, {"BulletImpact", "sparks"}, {"BloodParticles", "blood"}};
    for (const Burst& b : bursts) {
        const engine::ParticleSettings* preset = effects.find(b.preset);
        for (const auto& root : scene.roots()) {
            if (root->name() == b.object && preset != nullptr) {
                root->addComponent<engine::ParticleSystem>().settings = *preset;
            }
        }
    }
}

// The enemies keep their own uniform; only the player wears the skin.
void ChapterSceneBuilder::buildPlayerBody(const SkinCatalog& skins, ChapterSceneParts& parts) {
    engine::GameObject& body = CharacterFigureBuilder::buildWorn(*parts.player, skins, "Body");
    body.setActive(false);
    auto& behind = parts.player->addComponent<ThirdPersonBody>();
    behind.view = parts.playerCamera->gameObject().getComponent<engine::fps::FpCamera>();
    behind.body = &body;
}

void ChapterSceneBuilder::buildEnemyTemplates(engine::Scene& scene, const ChapterContent& content,
                                              const engine::CharacterAsset& soldier, ChapterSceneParts& parts) {
    for (const auto& [name, enemy] : content.enemyTemplates) {
        parts.enemyTemplates.emplace(name, &EnemyTemplateBuilder::build(scene, enemy, soldier));
    }
}

} // namespace vantrel
