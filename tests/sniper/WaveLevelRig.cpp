/*
 * Builds a small playable scene in code and advances it in fixed steps for the wave level tests.
 * SetUp creates the player, labels and panels first, then the manager, then a sniper and an
 * assault level beneath it, because the levels take references to the earlier objects. start picks
 * a level and has the manager launch it; runFor and runUntil then step the engine, while gorillas
 * and killAll work on what has been released under the spawn points. Mode 0 means the sniper
 * level; the other mode is the assault level.
 */
#include "sniper/WaveLevelRig.h"

#include "sniper/EnemyAIScript.h"
#include "sniper/EnemyAiAssaultScript.h"
#include "platform/nav/NavAgent.h"
#include "store/GameConstants.h"

namespace vantrel::testing {

using engine::GameObject;

engine::Ref<engine::Text> WaveLevelRig::label(const char* name) {
    return &engine.createObject(name).addComponent<engine::Text>();
}

void WaveLevelRig::SetUp() {
    StoreTest::SetUp();
    // These two are statics that outlive a test, so a choice made by the previous one has to be
    // cleared here.
    GameConstants::levelSelected = 0;
    GameConstants::modeSelected = 0;
    engine.time().setTimeScale(1);
    GameObject& rig = engine.createObject("Player");
    rig.setTag("Player");
    punches = &rig.addComponent<PunchCounter>();
    player = &rig;
    controls = &engine.createObject("Controls");
    timer = label("Timer");
    timer->text = "100";
    enemiesLeft = label("EnemiesLeft");
    auto panel = [this](const char* name) {
        GameObject& o = engine.createObject(name);
        // Panels start hidden, so one found active later was switched on by the level or its
        // manager.
        o.setActive(false);
        return engine::Ref<GameObject>(&o);
    };
    completePanel = panel("LevelComplete");
    failPanel = panel("LevelFail");
    completeFigure = panel("CompleteCharacter");
    failFigure = panel("FailCharacter");
    for (float x : {-40.0f, 40.0f}) {
        GameObject& point = engine.createObject("SpawnPoint");
        point.transform().setPosition({x, 0, 40});
        points_.emplace_back(&point);
    }
    GameObject& managerObject = engine.createObject("LevelManager");
    auto& m = managerObject.addComponent<gameLevelManagerScript>();
    m.CompleteCharacter = completeFigure;
    m.FailCharacter = failFigure;
    m.LevelComplete = completePanel;
    m.LevelFail = failPanel;
    // The chained assignments give the manager and the rig the same label, so tests read exactly
    // what the manager writes.
    m.LevelCompleteObjectiveText = huntedText = label("Hunted");
    m.LevelCompleteResultText = coinsLine = label("CoinsLine");
    m.LevelCompleteCoinsText = coinsAlone = label("Coins");
    m.LevelFailObjectiveText = targetText = label("Target");
    manager = &m;
    // manager must already be set here, because makeLevel hands it to the level as GLMS.
    m.leveObjSniper.emplace_back(&makeLevel(managerObject, 0));
    m.leveObjAssault.emplace_back(&makeLevel(managerObject, 1));
    sniper = m.leveObjSniper[0]->getComponent<sniperLevelScript>();
    assault = m.leveObjAssault[0]->getComponent<assaultLevelPlayerScript>();
    engine.step(frame);
}

void WaveLevelRig::TearDown() {
    // The reverse of SetUp: the scene's objects go while the store fixture is still up.
    engine.scenes().unloadAll();
    StoreTest::TearDown();
}

GameObject& WaveLevelRig::makeGorilla(int mode) {
    GameObject& gorilla = engine.createObject(mode == 0 ? "SniperGorilla" : "AssaultGorilla");
    // The template stays inactive, and it is created outside the spawn points, so gorillas() does
    // not count it.
    gorilla.setActive(false);
    gorilla.setTag("Enemy");
    if (mode == 0) {
        gorilla.addComponent<EnemyAIScript>();
    } else {
        gorilla.addComponent<EnemyAiAssaultScript>();
    }
    auto& record = gorilla.addComponent<DamageManager>();
    record.deadAnimation = {"Death Body", "Death Head"};
    record.hitAnimation = {"Hit 1", "Hit 2", "Hit 3", "Hit 4"};
    gorilla.addComponent<engine::nav::NavAgent>();
    return gorilla;
}

GameObject& WaveLevelRig::makeLevel(GameObject& root, int mode) {
    GameObject& object = engine.createObject(mode == 0 ? "SniperLevel" : "AssaultLevel", &root);
    // Kept off while its fields are filled in; the manager switches it on in start.
    object.setActive(false);
    WaveLevelScript* script = nullptr;
    if (mode == 0) {
        auto& s = object.addComponent<sniperLevelScript>();
        s.playersniper = player;
        script = &s;
    } else {
        auto& s = object.addComponent<assaultLevelPlayerScript>();
        s.playerassault = player;
        script = &s;
    }
    GameObject& start = engine.createObject("PlayerStart", &object);
    start.transform().setPosition({0, 2, 0});
    script->gameSpawners = &start;
    script->EnemySpawnpoint = points_;
    script->gorillaEnemy = {&makeGorilla(mode)};
    // A default that tests may override after SetUp, as long as they do it before start.
    script->enemycount = 3;
    script->timerText = timer;
    script->LevelEnemyCounterText = enemiesLeft;
    script->controlCanvas = controls;
    script->GLMS = manager;
    script->LevelCompleteCoins = 150;
    return object;
}

WaveLevelScript& WaveLevelRig::level(int mode) const {
    return mode == 0 ? static_cast<WaveLevelScript&>(*sniper) : static_cast<WaveLevelScript&>(*assault);
}

void WaveLevelRig::start(int mode, int levelIndex) {
    GameConstants::modeSelected = mode;
    GameConstants::levelSelected = levelIndex;
    // The index is written for both modes, so the selection agrees whichever mode is launched.
    GameConstants::setSniperLevelSelected(levelIndex);
    GameConstants::setAssaultLevelSelected(levelIndex);
    manager->StartLevel();
    // Game time, not real time, so sinceStart() leaves out paused seconds.
    startedAt = engine.time().time();
}

void WaveLevelRig::runFor(double seconds) {
    const double until = engine.time().realTime() + seconds;
    // Half a frame of slack absorbs rounding in the summed time. With 0.02 s frames, runFor(3)
    // takes 150 steps even if the sum lands just below 3.
    while (engine.time().realTime() < until - frame / 2) {
        engine.step(frame);
    }
}

bool WaveLevelRig::runUntil(const std::function<bool()>& done, double limit) {
    const double until = engine.time().realTime() + limit;
    // The condition is tested before the limit: one that already holds costs no step, and one met
    // by the very last step still counts as success.
    while (!done()) {
        if (engine.time().realTime() >= until) {
            return false;
        }
        engine.step(frame);
    }
    return true;
}

std::vector<GameObject*> WaveLevelRig::gorillas() const {
    std::vector<GameObject*> out;
    for (const auto& point : points_) {
        for (const auto& child : point->children()) {
            // A gorilla marked for destruction can still hang under its spawn point, so it is left
            // out here.
            if (!child->destroyRequested()) {
                out.push_back(child.get());
            }
        }
    }
    return out;
}

void WaveLevelRig::killAll() {
    // gorillas() returns a separate list, so deaths during the loop do not disturb the iteration.
    for (GameObject* g : gorillas()) {
        auto* record = g->getComponent<DamageManager>();
        // Bodies can stay in the scene after death; skipping them keeps a kill from being applied
        // twice.
        if (!record->isDead) {
            record->isHitBodyTrue();
            record->ApplyDamage(1000, {}, 50, 0);
        }
    }
}

} // namespace vantrel::testing
