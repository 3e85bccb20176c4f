/*
 * Builds a playable chapter scene in code, lets a test drive it frame by frame, and answers
 * questions about its state. SetUp() registers builders for the menu and the chapter;
 * loadChapter() loads the chapter, and buildChapter() assembles it piece by piece, leaving handles
 * in scene that later pieces and the queries use. Options such as levelCount, withPhysics and the
 * player hooks are read during that build, so they must be set before loadChapter(). After it,
 * run() and runFrames() step the engine, kill() and killStage() cause deaths, and the queries look
 * up components through the handles.
 */
#include "missions/ChapterSceneFixture.h"

#include "combat/FPPlayerDamageHandler.h"
#include "missions/EnemyBodyPart.h"
#include "missions/EnemyCanvasControllerScript.h"
#include "missions/EnemyHealth.h"
#include "missions/EnemyHealthAnalyzerScript.h"
#include "missions/PlayerBulletAddScript.h"
#include "missions/Vantrel_GameLevelCompleteScript.h"
#include "missions/enemyNaviagtorScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/ai/Waypoints.h"
#include "platform/kits/fps/InteractManager.h"
#include "platform/kits/fps/Inventory.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/PlayerInput.h"
#include "platform/kits/fps/SimpleCrosshair.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <cmath>

namespace vantrel::testing {

using engine::GameObject;
using engine::Vec3;

// The scenes are handed over as callbacks that capture this, and menuBuilds and chapterBuilds
// count how often each one runs. The menu goes in first because the chapter's place in the build
// list has to be chapterBuildIndex, 1.
void ChapterSceneFixture::SetUp() {
    StoreTest::SetUp();
    // The ad wrapper is reached through a static instance(), so without a reset at both ends one
    // test's requests could show up in the next.
    engine::ads::MediationWrapper::resetForTests();
    engine.scenes().addScene(mainMenuScene, [this](engine::Scene& s) {
        ++menuBuilds;
        s.createObject("MainMenu");
    });
    engine.scenes().addScene(chapterScene, [this](engine::Scene& s) { buildChapter(s); });
}

void ChapterSceneFixture::TearDown() {
    // The scene goes before the store it may still read.
    engine.scenes().unloadAll();
    // The physics world was constructed with the engine, so it is released after the scene's
    // objects and while the engine still exists.
    physics_.reset();
    engine::ads::MediationWrapper::resetForTests();
    StoreTest::TearDown();
}

// Call this before loadChapter(), so the choice is in the store when the scene is built. A chapter
// that ChapterTable does not know still gets its index written, but no selected level is stored
// for it.
void ChapterSceneFixture::choose(int chapter, int selectedLevel) {
    // The chapter map writes both; the reward screen reads the copy.
    raw().setInt(PrefKeys::chapterIndex, chapter);
    raw().setInt(PrefKeys::chapterSelected, chapter);
    if (const ChapterRow* row = ChapterTable::find(chapter)) {
        row->setSelectedLevel(selectedLevel);
    }
}

// The physics world is created on the first load only and kept for later ones. It comes before
// loadScene() so that it exists by the time the enemy templates' colliders are made.
void ChapterSceneFixture::loadChapter() {
    if (withPhysics && !physics_) {
        physics_ = std::make_unique<engine::PhysicsWorld>(engine);
    }
    engine.scenes().loadScene(chapterScene);
    // This step already uses up one frame, so run(1.0f) afterwards ends 61 steps after
    // loadScene(), not 60.
    engine.step(frame);
}

void ChapterSceneFixture::run(float seconds) {
    // Rounding matters because frame is a float slightly above 1/60: run(0.5f) divides to just
    // under 30, which a plain cast would cut to 29 frames.
    runFrames(static_cast<int>(std::lround(seconds / frame)));
}

void ChapterSceneFixture::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.step(frame);
    }
}

// With delays of 1 s and 5 s this runs 360 frames, on top of the one that loadChapter() has
// stepped.
void ChapterSceneFixture::runUntilPlay() { run(ForestLevelScript::firstStageDelaySeconds + ForestLevelScript::controlsDelaySeconds); }

// --- the scene -------------------------------------------------------------------------------

void ChapterSceneFixture::buildChapter(engine::Scene& s) {
    ++chapterBuilds;
    // Drops the handles of an earlier build. The levels and enemyTemplates vectors are filled by
    // appending, so without this a reload would leave old entries in front of the new ones, and an
    // optional handle such as clock could still refer to the old scene.
    scene = Wiring{};
    // The scene's inventory lists the kinds of ammunition; it comes first so it is found first.
    auto& bank = s.createObject("SceneInventory").addComponent<engine::fps::Inventory>();
    bank.unitBanks.push_back({engine::fps::makeUnitType("Bullet"), 0, -1});

    buildSoundManager(s);
    // From here the order matters: buildCanvas() writes to the manager, buildPlayer() looks up the
    // Canvas and passes on the manager, and the levels take the player, camera, templates, dialog
    // and indicators made before them.
    GameObject& manager = s.createObject("LevelManager");
    scene.manager = &manager.addComponent<ForestLevelManagerScript>();

    GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    buildCanvas(s, canvas);
    buildPlayer(s);
    for (int i = 0; i < enemyTemplateCount; ++i) {
        scene.enemyTemplates.emplace_back(&makeEnemyTemplate(s, i));
    }
    buildLevels(s);
    if (withClock) {
        buildClock(s);
    }
}

void ChapterSceneFixture::buildPlayer(engine::Scene& s) {
    GameObject& player = s.createObject("Player");
    // The player is inactive while it is put together and still is when this method returns; each
    // level gets a reference to it as PlayerObject.
    player.setActive(false);
    player.setTag("Player");
    // Plenty of spare rounds, so the low-ammunition freeze stays out of the way.
    auto& events = player.addComponent<engine::fps::PlayerEventHandler>();
    events.currentWeaponAmmoCount = 30;
    events.currentWeaponClipCount = 300;
    // A hook replaces the kit's input instead of adding to it. What it adds must still be found by
    // getComponent<PlayerInput>(), because inputEnabled() dereferences that result.
    if (addPlayerInput) {
        addPlayerInput(player);
    } else {
        player.addComponent<engine::fps::PlayerInput>();
    }
    // Crosshair and interaction start disabled, so a true from crosshairEnabled() or
    // interactionEnabled() means something has enabled them since the build.
    player.addComponent<engine::fps::SimpleCrosshair>().setEnabled(false);
    player.addComponent<engine::fps::InteractManager>().setEnabled(false);
    player.addComponent<engine::fps::Inventory>();
    player.addComponent<FPPlayerDamageHandler>().GLMS = scene.manager;
    auto& ammo = player.addComponent<PlayerBulletAddScript>();
    // The parent is found by name, so buildCanvas() must have run first and the object must keep
    // the name "Canvas".
    GameObject& ammoLabel = s.createObject("AmmoLabel", s.find("Canvas"));
    ammo.AmmoAmountText = &ammoLabel.addComponent<engine::Text>();
    ammo.setEnabled(false);
    GameObject& eye = s.createObject("PlayerCamera", &player);
    eye.transform().setLocalPosition({0, 1.6f, 0});
    camera_ = &eye.addComponent<engine::Camera>();
    scene.player = &player;
    // The hook sees the player with its components, its camera and the scene.player handle in
    // place, but still inactive and before scene.playerController is set.
    if (armPlayer) {
        armPlayer(player);
    }

    GameObject& controls = s.createObject("PlayerController");
    controls.setActive(false);
    scene.playerController = &controls;
}

void ChapterSceneFixture::buildCanvas(engine::Scene& s, GameObject& canvas) {
    // Each panel starts hidden, so one that is active later has been switched on since the build.
    auto panel = [&](const char* name) {
        GameObject& p = s.createObject(name, &canvas);
        p.setActive(false);
        return engine::Ref<GameObject>(&p);
    };
    scene.pausePanel = panel("LevelPause");
    scene.failPanel = panel("LevelFail");
    scene.completePanel = panel("LevelComplete");
    scene.chapterEndText = panel("LevelsCompleteText");
    buildCompletePanel(*scene.completePanel);

    scene.counterGroup = panel("EnemyCounter");
    scene.counterLabel = &s.createObject("EnemyCount", scene.counterGroup.get()).addComponent<engine::Text>();

    GameObject& indicators = s.createObject("Indicators", &canvas);
    scene.indicatorParent = &indicators;

    // The two marker templates stay inactive and differ in shape: the on-screen one has an image
    // and a text child, the off-screen one an image alone. Every stage is given the same pair.
    GameObject& onScreen = s.createObject("OnScreenIndicator", &canvas);
    onScreen.addComponent<engine::Image>();
    s.createObject("Label", &onScreen).addComponent<engine::Text>();
    onScreen.setActive(false);
    onScreenTemplate_ = &onScreen;
    GameObject& offScreen = s.createObject("OffScreenIndicator", &canvas);
    offScreen.addComponent<engine::Image>();
    offScreen.setActive(false);
    offScreenTemplate_ = &offScreen;

    // One dialog serves the stages of all levels, each reaching it through LOS.
    GameObject& dialog = s.createObject("ObjectiveDialog", &canvas);
    auto& objective = dialog.addComponent<LevelObjectScript>();
    objective.ObjectiveText = &s.createObject("ObjectiveText", &dialog).addComponent<engine::Text>();
    objective.ObjectiveHeader = &s.createObject("ObjectiveHeader", &dialog).addComponent<engine::Text>();
    objective.LevelObjectDeactive.emplace_back(&s.createObject("ObjectivePanel", &dialog));
    dialog.setActive(false);
    dialogTemplate_ = &objective;

    // The manager gets the same panels that scene holds, so a test checking scene.failPanel looks
    // at the object the manager works on.
    ForestLevelManagerScript& m = *scene.manager;
    m.LevelPause = scene.pausePanel;
    m.LevelFail = scene.failPanel;
    m.LevelComplete = scene.completePanel;
    m.LevelsCompleteText = scene.chapterEndText;
    m.EnemyCounter = scene.counterGroup;
}

void ChapterSceneFixture::buildLevels(engine::Scene& s) {
    GameObject& levelsRoot = s.createObject("Levels");
    for (int i = 0; i < levelCount; ++i) {
        buildLevel(levelsRoot, i);
    }
}

// Builds one inactive level with its own spawn point and stages. The player, controls, camera and
// enemy templates are shared with the other levels.
void ChapterSceneFixture::buildLevel(GameObject& levelsRoot, int index) {
    engine::Scene& s = levelsRoot.scene();
    GameObject& levelObject = s.createObject("Level" + std::to_string(index), &levelsRoot);
    levelObject.setActive(false);
    auto& level = levelObject.addComponent<ForestLevelScript>();
    level.PlayerObject = scene.player;
    level.PlayerController = scene.playerController;
    level.playerCamera = camera_;
    level.enemy = scene.enemyTemplates;
    GameObject& spawn = s.createObject("PlayerSpawn", &levelObject);
    // Spawn points lie 10 units apart along x, so the player's position tells which level placed
    // it: level 3 gives (30, 0, -20).
    spawn.transform().setPosition({10.0f * static_cast<float>(index), 0, -20});
    spawn.transform().setEulerAngles({0, 90, 0});
    level.playerspawn = &spawn;
    for (int st = 0; st < static_cast<int>(stageSlots.size()); ++st) {
        buildStage(levelObject, level, index, st);
    }
    // Both lists grow in the same step, so an index means the same level in scene.levels and in
    // the manager's GameLevels.
    scene.levels.emplace_back(&level);
    scene.manager->GameLevels.emplace_back(&levelObject);
}

void ChapterSceneFixture::buildStage(GameObject& levelObject, ForestLevelScript& level, int levelIndex, int stageIndex) {
    engine::Scene& s = levelObject.scene();
    GameObject& stageObject = s.createObject("Stage" + std::to_string(stageIndex), &levelObject);
    stageObject.setActive(false);
    auto& st = stageObject.addComponent<levelTriggerObjectScript>();
    st.TriggerObjText = "Clear area " + std::to_string(stageIndex);
    st.TriggerPointerText = "AREA " + std::to_string(stageIndex);
    st.LOS = dialogTemplate_;
    st.OnScreenEnemyIndecators = onScreenTemplate_;
    st.OffScreenEnemyIndecators = offScreenTemplate_;
    st.parentOfIndicators = scene.indicatorParent;
    st.EnemyCounter = scene.counterLabel;
    st.TriggerObjectiveText = &s.createObject("ObjectiveMarker", &stageObject);

    GameObject& route = s.createObject("Route", &stageObject);
    // The stage's slots all share this one route of two points.
    auto& waypoints = route.addComponent<engine::ai::WaypointList>();
    s.createObject("P0", &route).transform().setPosition({0, 0, 0});
    s.createObject("P1", &route).transform().setPosition({5, 0, 0});
    for (int slot = 0; slot < stageSlots[static_cast<std::size_t>(stageIndex)]; ++slot) {
        GameObject& point = s.createObject("Slot" + std::to_string(slot), &stageObject);
        // The x value encodes level, stage and slot: level 2, stage 1, slot 2 gives 212. Positions
        // stay distinct as long as a level has at most ten stages and a stage at most ten slots.
        point.transform().setPosition({static_cast<float>(levelIndex * 100 + stageIndex * 10 + slot), 0, 30});
        point.transform().setEulerAngles({0, 180, 0});
        st.CoverAgentSetupObj.push_back({&point, &waypoints});
    }
    // Stages are appended in build order, which is what lets stage(index) find them by number.
    level.LevelTriggers.emplace_back(&stageObject);
}

// Wires the watcher to the enemy's own canvas script and orb, then switches the whole object off
// at the end. The template stays in the scene as the source for copies, so tests should act on
// what spawned() returns, not on scene.enemyTemplates.
engine::GameObject& ChapterSceneFixture::makeEnemyTemplate(engine::Scene& s, int index) {
    GameObject& enemy = s.createObject("EnemyTemplate" + std::to_string(index));
    enemy.setTag("Enemy");
    enemy.addComponent<EnemyHealth>();
    auto& watcher = enemy.addComponent<EnemyHealthAnalyzerScript>();
    enemy.addComponent<engine::ai::Waypoints>();
    auto& tracker = enemy.addComponent<enemyNaviagtorScript>();
    tracker.go = &enemy;
    tracker.setEnabled(false);

    GameObject& canvas = s.createObject("EnemyCanvas", &enemy);
    canvas.addComponent<engine::Canvas>().mode = engine::Canvas::Mode::WorldSpace;
    auto& floating = canvas.addComponent<EnemyCanvasControllerScript>();
    GameObject& texts = s.createObject("HitTexts", &canvas);
    GameObject& hitText = s.createObject("HitText", &texts);
    floating.HitText.emplace_back(&hitText.addComponent<engine::Text>());
    hitText.setActive(false);
    GameObject& bar = s.createObject("HealthBar", &canvas);
    floating.HealthBar = &bar.addComponent<engine::Image>();
    bar.setActive(false);
    watcher.ECCS = &floating;

    GameObject& orb = s.createObject("EnemyOrb", &enemy);
    orb.setActive(false);
    watcher.OrbObject = &orb;
    if (withPhysics) {
        addBodyParts(enemy);
    }
    enemy.setActive(false);
    return enemy;
}

// The parts are children, so their boxes move with the enemy, and their positions are local: the
// centres sit 1.7 and 1.0 above its origin. BodyShot tells them apart, false for the head.
void ChapterSceneFixture::addBodyParts(GameObject& enemy) {
    auto part = [&](const char* name, Vec3 at, Vec3 size, bool bodyShot) {
        GameObject& o = enemy.scene().createObject(name, &enemy);
        o.setTag("Enemy");
        o.transform().setLocalPosition(at);
        o.addComponent<engine::BoxCollider>(size);
        o.addComponent<EnemyBodyPart>().BodyShot = bodyShot;
    };
    part("Head", {0, 1.7f, 0}, {0.3f, 0.3f, 0.3f}, false);
    part("Torso", {0, 1.0f, 0}, {0.5f, 0.9f, 0.3f}, true);
}

void ChapterSceneFixture::buildCompletePanel(GameObject& panel) {
    engine::Scene& s = panel.scene();
    auto& rewards = panel.addComponent<Vantrel_GameLevelCompleteScript>();
    auto mark = [&](const char* name) { return engine::Ref<GameObject>(&s.createObject(name, &panel)); };
    rewards.AccuracyUnComplete = mark("AccuracyUnComplete");
    rewards.AccuracyComplete = mark("AccuracyComplete");
    rewards.HeadUnComplete = mark("HeadUnComplete");
    rewards.HeadComplete = mark("HeadComplete");
    rewards.OrbsUnComplete = mark("OrbsUnComplete");
    rewards.OrbsComplete = mark("OrbsComplete");
    rewards.LevelRewardMoneyText = &s.createObject("RewardText", &panel).addComponent<engine::Text>();
}

void ChapterSceneFixture::buildSoundManager(engine::Scene& s) {
    GameObject& object = s.createObject("SoundManager");
    auto& sound = object.addComponent<SoundManager_Script>();
    // The sources are picked by number, as lastEffect() does with effectsSource, so there must be
    // enough of them for each index in use.
    for (int i = 0; i < 5; ++i) {
        s.createObject("Source" + std::to_string(i), &object).addComponent<engine::AudioSource>();
    }
    sound.missioncomplete = engine::AudioClip::named("missioncomplete");
    sound.DeathSounds = {engine::AudioClip::named("death")};
    scene.sound = &sound;
}

// Looks up the Canvas for the label, so it runs after buildCanvas(). With clockHasLabel off,
// timerText is left unset and scene.clockLabel stays empty.
void ChapterSceneFixture::buildClock(engine::Scene& s) {
    GameObject& clock = s.createObject("MissionClock");
    auto& timer = clock.addComponent<Timer>();
    if (clockHasLabel) {
        GameObject& label = s.createObject("ClockLabel", s.find("Canvas"));
        timer.timerText = &label.addComponent<engine::Text>();
        scene.clockLabel = timer.timerText;
    }
    scene.clock = &timer;
}

// --- queries ---------------------------------------------------------------------------------

ForestLevelScript& ChapterSceneFixture::playing() const { return *scene.manager->currentLevel(); }

// Needs a level in play, since playing() dereferences the manager's current level. The at() call
// rejects an index beyond the level's stages.
levelTriggerObjectScript& ChapterSceneFixture::stage(int index) const {
    return *playing().LevelTriggers.at(static_cast<std::size_t>(index))->getComponent<levelTriggerObjectScript>();
}

levelTriggerObjectScript& ChapterSceneFixture::currentStage() const { return *playing().currentStage(); }

// Empties in EnemySpawn are skipped, but a killed enemy is still listed while its body exists. The
// pointers are plain ones, so fetch them again after stepping the engine.
std::vector<GameObject*> ChapterSceneFixture::spawned(const levelTriggerObjectScript& st) const {
    std::vector<GameObject*> out;
    for (const auto& e : st.EnemySpawn) {
        if (e) {
            out.push_back(e.get());
        }
    }
    return out;
}

// Goes straight to EnemyHealth, not through a body part as a bullet would.
void ChapterSceneFixture::kill(GameObject& enemy) {
    enemy.getComponent<EnemyHealth>()->Deal(10000.0f);
}

// The loop walks the copied list from spawned(), so a change to EnemySpawn during a kill would not
// disturb it.
void ChapterSceneFixture::killStage(const levelTriggerObjectScript& st) {
    for (GameObject* e : spawned(st)) {
        kill(*e);
    }
}

float ChapterSceneFixture::healthOf(const GameObject& enemy) const { return enemy.getComponent<EnemyHealth>()->Health; }

bool ChapterSceneFixture::inputEnabled() const { return scene.player->getComponent<engine::fps::PlayerInput>()->enabled(); }
bool ChapterSceneFixture::crosshairEnabled() const { return scene.player->getComponent<engine::fps::SimpleCrosshair>()->enabled(); }
bool ChapterSceneFixture::interactionEnabled() const { return scene.player->getComponent<engine::fps::InteractManager>()->enabled(); }

int ChapterSceneFixture::interstitialsRequested() const {
    return engine::ads::MediationWrapper::instance().interstitialRequests();
}

// The clip is tested before its name is read because nothing may have been started yet. The
// sources are rebuilt with the scene, so a reload starts afresh.
std::string ChapterSceneFixture::lastEffect() const {
    const engine::ClipRef& clip = scene.sound->source(SoundManager_Script::effectsSource).lastStarted();
    return clip ? clip->name : std::string{};
}

int ChapterSceneFixture::effectsStarted() const {
    return scene.sound->source(SoundManager_Script::effectsSource).timesStarted();
}

// Coins and experience come from static getters instead of the scene's handles, so they do not
// depend on which build of the chapter is current.
int ChapterSceneFixture::coins() const { return Vantrel_GameConstants::getCash(); }
int ChapterSceneFixture::experience() const { return Vantrel_GameConstants::getGamePlayerLevel(); }

} // namespace vantrel::testing
