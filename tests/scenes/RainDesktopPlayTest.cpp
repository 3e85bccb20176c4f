/*
 * Plays the first chapter through simulated desktop events and checks who owns the pointer: the
 * game while playing, the panels while one is open. Tests start with the player armed, since
 * firing is judged by the loaded rounds of the weapon in hand. Two of them hold a press across the
 * moment the fail panel opens, to show that its release over a button does not count as a click.
 */
#include "scenes/DesktopDriver.h"
#include "scenes/RainSceneFixture.h"

#include "platform/core/Scene.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/fps/WeaponHandler.h"
#include "store/PrefKeys.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

using engine::Vec2;

// Reference pixels of the panels' buttons and of the on-screen fire button.
constexpr Vec2 resumeClick{960, 600};
constexpr Vec2 failMainMenu{960, 430};
constexpr Vec2 fireButton{1720, 300};

// The first chapter played with mouse and keyboard, through SdlInput as the desktop game does.
class RainDesktopPlay : public RainSceneFixture {
protected:
    DesktopDriver desk{engine};

    void startArmed() {
        playChapter0(0);
        // Waits out both of the level's delays, with 0.6 seconds more for the weapon to come to
        // hand. roundsInHand reads the current weapon directly, so it must not be called before
        // this.
        desk.seconds(ForestLevelScript::firstStageDelaySeconds + ForestLevelScript::controlsDelaySeconds + 0.6f);
    }
    bool locked() { return desk.state().pointerLocked(); }
    bool paused() const { return manager().LevelPause->activeSelf(); }
    float yaw() const { return find("PlayerCamera").getComponent<engine::fps::FpCamera>()->yaw(); }
    int roundsInHand() const {
        const auto* weapons = player().getComponent<engine::fps::WeaponHandler>();
        return weapons->currentWeapon()->loadedRounds;
    }
    // The mouse turns the view and its left button fires.
    void expectMouseLooksAndFires() {
        const float before = yaw();
        // The pointer position stays at the middle of the screen; the second argument is the
        // relative movement, and that is what turns the view.
        desk.mouseMove({960, 540}, {120, 0});
        desk.frames(3);
        EXPECT_NE(yaw(), before) << "the mouse turns the view";
        desk.seconds(0.5f);  // the pistol's cadence allows the next round
        const int rounds = roundsInHand();
        desk.click({960, 540});
        desk.frames(2);
        EXPECT_LT(roundsInHand(), rounds) << "the left button fires";
    }
    void killPlayer() {
        // Far above the 100 health the player starts with, so one message is enough to kill.
        player().sendMessage("Damage", 1000.0f);
        desk.frames(2);
        ASSERT_TRUE(manager().LevelFail->activeSelf());
    }
    bool stillInChapter() { return engine.scenes().active().name() == std::string(rainScene); }
};

TEST_F(RainDesktopPlay, EscapePausesAndResumesAndThePointerFollowsThePanels) {
    startArmed();
    ASSERT_TRUE(locked()) << "held for mouse look during play";
    expectMouseLooksAndFires();

    desk.tapKey(SDL_SCANCODE_ESCAPE);
    desk.frames(1);
    ASSERT_TRUE(paused());
    EXPECT_FALSE(locked()) << "free to click the panel";

    desk.tapKey(SDL_SCANCODE_ESCAPE);
    desk.frames(1);
    ASSERT_FALSE(paused());
    EXPECT_TRUE(locked());
    expectMouseLooksAndFires();

    // Paused again, left by the panel's button this time.
    desk.tapKey(SDL_SCANCODE_ESCAPE);
    desk.frames(1);
    ASSERT_TRUE(paused());
    ASSERT_FALSE(locked());
    desk.click(resumeClick);
    desk.frames(1);
    EXPECT_FALSE(paused()) << "the resume button resumes";
    EXPECT_TRUE(locked());
    expectMouseLooksAndFires();

    // One more Esc after leaving by the button: if the button had resumed the game without the
    // key's handling noticing, this press would not pause it again.
    desk.tapKey(SDL_SCANCODE_ESCAPE);
    desk.frames(1);
    EXPECT_TRUE(paused());
    EXPECT_FALSE(locked());
}

TEST_F(RainDesktopPlay, ThePointerIsFreeOnTheFailPanel) {
    startArmed();
    killPlayer();
    EXPECT_FALSE(locked());
    // Esc on a panel that is not the pause panel neither pauses nor takes the pointer.
    desk.tapKey(SDL_SCANCODE_ESCAPE);
    desk.frames(1);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(locked());
}

TEST_F(RainDesktopPlay, FireHeldAsTheFailPanelOpensDoesNotPressItsButtons) {
    startArmed();
    // The button goes down during play and stays down while the panel opens; only the release
    // happens over the main menu button.
    desk.mouseButton(SDL_BUTTON_LEFT, true, {960, 540});
    desk.frames(5);
    killPlayer();
    ASSERT_FALSE(locked());
    desk.mouseMove(failMainMenu, {0, 0});
    desk.frames(1);
    desk.mouseButton(SDL_BUTTON_LEFT, false, failMainMenu);
    desk.frames(2);
    EXPECT_TRUE(stillInChapter()) << "the release of a press made during play is not a click";

    // A whole click at the same point does leave the chapter, which proves the earlier release was
    // over a working button and not beside it.
    desk.click(failMainMenu);
    desk.frames(1);
    EXPECT_EQ(engine.scenes().active().name(), "VantrelMainMenu") << "a click made on the button is";
}

TEST_F(RainDesktopPlay, AFingerOnTheFireButtonAsTheFailPanelOpensDoesNotPressItsButtons) {
    startArmed();
    // The same finger id runs through down, motion and up, so the engine sees one touch dragged
    // from the fire button onto the panel.
    desk.finger(SDL_FINGERDOWN, 7, fireButton);
    desk.frames(5);
    killPlayer();
    desk.finger(SDL_FINGERMOTION, 7, failMainMenu);
    desk.frames(1);
    desk.finger(SDL_FINGERUP, 7, failMainMenu);
    desk.frames(2);
    EXPECT_TRUE(stillInChapter());
}

} // namespace
} // namespace vantrel::testing
