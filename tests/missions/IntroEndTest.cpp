/*
 * Checks what happens around the end of the intro cut-scene: the delayed skip button, the jump to
 * the main menu with its one-time cash, the level starter being switched on, and the alert box's
 * text. SetUp registers two scenes and loads "intro", whose build() wires the scripts and fills
 * the fixture's Refs. Scene changes take effect in the next engine.step(), so tests step once
 * before they look at the active scene.
 */
#include "missions/AlertDialogController.h"
#include "missions/Vantrel_IntroLevelEndScript.h"
#include "missions/Vantrel_LevelIntroBikeScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "store/PrefKeys.h"
#include "store/StoreFixture.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

using engine::GameObject;
using engine::Ref;

// The intro cut-scene's end with its skip button, the level-starter switch, and an alert box,
// in a scene next to the main menu.
class IntroEnd : public StoreTest {
protected:
    // At 10 ms a frame the 3.8 s wait is 380 frames, so run(3.79f) stops one frame before the
    // button appears.
    static constexpr float frame = 0.01f;

    engine::Engine engine;
    Ref<Vantrel_IntroLevelEndScript> end;
    Ref<GameObject> skipButton;
    Ref<GameObject> levelStarter;
    Ref<GameObject> alertBox;
    Ref<engine::Text> alertText;

    void SetUp() override {
        StoreTest::SetUp();
        engine.scenes().addScene("VantrelMainMenu", [](engine::Scene& s) { s.createObject("MainMenu"); });
        engine.scenes().addScene("intro", [this](engine::Scene& s) { build(s); });
        engine.scenes().loadScene("intro");
        engine.step(frame);
    }
    void TearDown() override {
        engine.scenes().unloadAll();
        StoreTest::TearDown();
    }

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i) {
            engine.step(frame);
        }
    }

private:
    void build(engine::Scene& s) {
        GameObject& cutscene = s.createObject("IntroCutscene");
        auto& e = cutscene.addComponent<Vantrel_IntroLevelEndScript>();
        skipButton = &s.createObject("SkipButton");
        skipButton->setActive(false);
        e.SkipButton = skipButton;
        end = &e;

        levelStarter = &s.createObject("LevelStarter");
        levelStarter->setActive(false);
        s.createObject("Bike").addComponent<Vantrel_LevelIntroBikeScript>().LevelStarter = levelStarter;

        alertBox = &s.createObject("AlertBox");
        auto& alert = alertBox->addComponent<AlertDialogController>();
        alertText = &s.createObject("Label", alertBox.get()).addComponent<engine::Text>();
        alert.Text = alertText;
        // Switched off after wiring, so a test decides when the box opens and which message is
        // stored by then.
        alertBox->setActive(false);
    }
};

TEST_F(IntroEnd, SkipButtonAppearsFullyAfterEachActivation) {
    run(3.79f);
    EXPECT_FALSE(skipButton->activeSelf());
    run(0.01f);
    EXPECT_TRUE(skipButton->activeSelf());

    // Switched off part way, the cut-scene waits the whole time again when it comes back.
    GameObject& cutscene = end->gameObject();
    cutscene.setActive(false);
    // Hidden by hand, since the first wait has already shown it and a second appearance could not
    // be seen otherwise.
    skipButton->setActive(false);
    cutscene.setActive(true);
    run(2.0f);
    // Two seconds of the wait are spent by now. If they counted after the switch off and on, the
    // button would show 1.8 s later, well inside the next run of 3.79 s.
    cutscene.setActive(false);
    cutscene.setActive(true);
    run(3.79f);
    EXPECT_FALSE(skipButton->activeSelf());
    run(0.01f);
    EXPECT_TRUE(skipButton->activeSelf());
}

TEST_F(IntroEnd, JumpToMenuGrantsTheStarterKitOnceAndOpensTheMainMenu) {
    ASSERT_EQ(Vantrel_GameConstants::getCash(), 0);
    end->JumpToMenu();
    // The cash and the firstTime mark are both stored before any frame runs, so they do not depend
    // on the scene change.
    EXPECT_EQ(Vantrel_GameConstants::getCash(), 300);
    EXPECT_EQ(raw().getInt(PrefKeys::firstTime), 1);
    engine.step(frame);
    EXPECT_EQ(engine.activeScene().name(), "VantrelMainMenu");

    // Loading again runs build() afresh, so `end` now refers to a new script object; the stored
    // mark is what keeps the second jump from paying again, and cash stays at 300.
    engine.scenes().loadScene("intro");
    engine.step(frame);
    end->JumpToMenu();
    EXPECT_EQ(Vantrel_GameConstants::getCash(), 300);
    engine.step(frame);
    EXPECT_EQ(engine.activeScene().name(), "VantrelMainMenu");
}

// build() leaves the object off, so being on after SetUp's single frame is the bike script's
// doing.
TEST_F(IntroEnd, LevelStarterIsSwitchedOnWithTheScene) { EXPECT_TRUE(levelStarter->activeSelf()); }

TEST_F(IntroEnd, AlertBoxShowsTheMessageStoredBeforeItOpens) {
    AlertDialogController::MessageText = "Not Enough Coins";
    alertBox->setActive(true);
    EXPECT_EQ(alertText->text, "Not Enough Coins");

    // Stored while the box is open: shown only the next time it opens.
    AlertDialogController::MessageText = "Level Locked";
    EXPECT_EQ(alertText->text, "Not Enough Coins");
    alertBox->setActive(false);
    alertBox->setActive(true);
    EXPECT_EQ(alertText->text, "Level Locked");
    // The message is static and outlives the fixture, so it is emptied to keep it out of later
    // tests.
    AlertDialogController::MessageText.clear();
}

} // namespace
} // namespace vantrel::testing
