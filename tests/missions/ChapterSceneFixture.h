#pragma once

#include "frontend/SoundManager_Script.h"
#include "missions/ForestLevelManagerScript.h"
#include "missions/ForestLevelScript.h"
#include "missions/Timer.h"
#include "missions/levelTriggerObjectScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"
#include "store/StoreFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrel::testing {

// A chapter scene built in the test: the build list holds "VantrelMainMenu" (index 0) and the
// chapter scene "rainGame Scene" (index 1). The scene has the player with the kit's components,
// the mission manager with its panels, the levels with stages of `stageSlots` enemy slots each,
// enemy templates carrying the enemy behaviours, and optionally the mission clock.
class ChapterSceneFixture : public StoreTest {
protected:
    static constexpr float frame = 1.0f / 60.0f;
    static constexpr const char* chapterScene = "rainGame Scene";
    static constexpr const char* mainMenuScene = "VantrelMainMenu";
    static constexpr int chapterBuildIndex = 1;

    // Layout of every level; set before loadChapter().
    int levelCount = 10;
    std::vector<int> stageSlots{2, 3, 1};
    int enemyTemplateCount = 2;
    bool withClock = false;
    bool clockHasLabel = true;
    // For tests that shoot: a physics world, and enemy templates with a head and a torso (body
    // parts tagged "Enemy" with box colliders) for bullets to strike.
    bool withPhysics = false;
    // The player's input; none: the kit's PlayerInput.
    std::function<void(engine::GameObject& player)> addPlayerInput;
    // Called once the player is built, to give it weapons.
    std::function<void(engine::GameObject& player)> armPlayer;

    // Handles into the chapter scene, refreshed every time it is built.
    struct Wiring {
        engine::Ref<ForestLevelManagerScript> manager;
        engine::Ref<engine::GameObject> player;
        engine::Ref<engine::GameObject> playerController;
        engine::Ref<engine::GameObject> pausePanel;
        engine::Ref<engine::GameObject> failPanel;
        engine::Ref<engine::GameObject> completePanel;
        engine::Ref<engine::GameObject> counterGroup;
        engine::Ref<engine::Text> counterLabel;
        engine::Ref<engine::GameObject> chapterEndText;
        engine::Ref<engine::GameObject> indicatorParent;
        std::vector<engine::Ref<ForestLevelScript>> levels;
        std::vector<engine::Ref<engine::GameObject>> enemyTemplates;
        engine::Ref<SoundManager_Script> sound;
        engine::Ref<Timer> clock;
        engine::Ref<engine::Text> clockLabel;
    };

    engine::Engine engine{0x5eed};
    Wiring scene;
    int chapterBuilds = 0;
    int menuBuilds = 0;

    void SetUp() override;
    void TearDown() override;

    // "w" and the chapter's selected-level key, then the chapter scene loaded and its first frame run.
    void choose(int chapter, int selectedLevel);
    void loadChapter();
    void run(float seconds);
    void runFrames(int frames);

    ForestLevelScript& playing() const;
    levelTriggerObjectScript& stage(int index) const;
    levelTriggerObjectScript& currentStage() const;
    // The live copies a stage has spawned, in spawn order.
    std::vector<engine::GameObject*> spawned(const levelTriggerObjectScript& stage) const;
    // Deals lethal damage through the enemy's health; its watcher reports on the next frame.
    void kill(engine::GameObject& enemy);
    void killStage(const levelTriggerObjectScript& stage);
    float healthOf(const engine::GameObject& enemy) const;

    // From the start of the level's set-up to the moment play begins (stage 0 at 1 s, controls 5 s later).
    void runUntilPlay();

    bool inputEnabled() const;
    bool crosshairEnabled() const;
    bool interactionEnabled() const;
    int interstitialsRequested() const;
    // Name of the clip the sound manager's effects source last started ("" for none).
    std::string lastEffect() const;
    int effectsStarted() const;
    int coins() const;
    int experience() const;

private:
    void buildChapter(engine::Scene& s);
    void buildPlayer(engine::Scene& s);
    void buildCanvas(engine::Scene& s, engine::GameObject& canvas);
    void buildLevels(engine::Scene& s);
    void buildLevel(engine::GameObject& levelsRoot, int index);
    void buildStage(engine::GameObject& levelObject, ForestLevelScript& level, int levelIndex, int stageIndex);
    engine::GameObject& makeEnemyTemplate(engine::Scene& s, int index);
    void addBodyParts(engine::GameObject& enemy);
    void buildCompletePanel(engine::GameObject& panel);
    void buildClock(engine::Scene& s);
    void buildSoundManager(engine::Scene& s);

    engine::Ref<engine::GameObject> onScreenTemplate_;
    engine::Ref<engine::GameObject> offScreenTemplate_;
    engine::Ref<LevelObjectScript> dialogTemplate_;
    engine::Ref<engine::Camera> camera_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
};

} // namespace vantrel::testing
