/*
 * Plays chapter 0 and the settings menu in turn on one engine and checks that what is set in the
 * menu reaches the mission. The two scenes share the stored preferences, so a test opens the menu,
 * taps or drags a widget, then loads the chapter and measures the view's turn, the hit flash or
 * the recorded sound. The last two tests stay in the chapter and cover its pause panel.
 * Preferences last from one pass of a loop to the next, which makes the order of cases matter.
 */
#include "scenes/RainSceneFixture.h"
#include "scenes/SettingsMenuFixture.h"

#include "combat/FPPlayerDamageHandler.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OfflineAudioDevice.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSource.h"
#include "platform/kits/camerafilter/ColorFilter.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "store/BloodColors.h"
#include "store/PrefKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace vantrel::testing {
namespace {

// The real chapter 0 behind the settings menu: what the player sets on the panel is what the
// mission does.
class SettingsInChapter : public RainSceneFixture {
protected:
    // The base goes first because the menu scene is added to its engine. The sound manager's
    // instance and the listener's volume are static and may hold what an earlier test left. Adding
    // the scene does not build it: the lambda runs on loading, after this method has returned, so
    // it holds its own copy of the content.
    void SetUp() override {
        RainSceneFixture::SetUp();
        SoundManager_Script::_instance = nullptr;
        engine::AudioListener::setVolume(1.0f);
        const SettingsContent content = SettingsMenu::shippedContent();
        engine.scenes().addScene(SettingsMenu::sceneName, [content](engine::Scene& s) { SettingsMenu::build(s, content); });
    }
    void TearDown() override {
        RainSceneFixture::TearDown();
        // A test that ends with the sound switched off would otherwise mute the tests after it.
        engine::AudioListener::setVolume(1.0f);
    }

    engine::InputState& input() { return engine::InputSource::find(engine)->state; }
    engine::GameObject& panelWidget(const std::string& path) {
        engine::GameObject* o = find("Settings")->findChild("SettingsPanel");
        std::string rest = path;
        // Takes one name off the front of the path per pass. "Music/Toggle" first finds Music and
        // leaves "Toggle"; that has no slash, so substr takes the whole name and the rest becomes
        // empty, which ends the loop.
        while (o != nullptr && !rest.empty()) {
            const std::size_t slash = rest.find('/');
            o = o->findChild(rest.substr(0, slash));
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    engine::GameObject* find(const char* name) { return engine.activeScene().find(name); }
    static engine::Vec2 centreOf(const engine::GameObject& o) {
        const engine::Vec3 p = o.transform().position();
        return {p.x, p.y};
    }
    void openSettingsMenu() {
        ASSERT_TRUE(engine.scenes().loadScene(SettingsMenu::sceneName));
        runFrames(2);
        tap(SettingsMenu::settingsButton);
        ASSERT_TRUE(find("Settings")->activeSelf());
    }
    // The player drags the sensitivity slider to `value` with a finger.
    void dragSensitivityTo(float value) {
        const engine::Slider& s = *panelWidget("Sensitivity/Slider").getComponent<engine::Slider>();
        const engine::Vec2 c = centreOf(s.gameObject());
        const engine::Vec2 from{c.x, c.y};
        // Turns the value into a place on the bar, measured from its left end. With a range of -1
        // to 1, the value 0.5 lies at (0.5 + 1) / 2 = 0.75 of the width, a quarter of the width
        // right of the centre.
        const engine::Vec2 to{c.x - s.size.x / 2 + s.size.x * (value - s.minValue) / (s.maxValue - s.minValue), c.y};
        // Down, move and up get a frame each, so the slider sees a held drag and not just a final
        // position.
        input().beginTouch(0, from);
        runFrames(1);
        input().moveTouch(0, to);
        runFrames(1);
        input().endTouch(0, to);
        runFrames(1);
    }
    engine::fps::FpCamera& view() { return *RainSceneFixture::find("PlayerCamera").getComponent<engine::fps::FpCamera>(); }

    // Degrees the view turns for the same push of one look source, once the smoothing settles.
    float turnFrom(const std::function<void(int frame)>& push, const std::function<void()>& letGo) {
        // Measures ten frames of pushing plus thirty of settling. The wait counts because
        // smoothing goes on turning the view after the source is let go, and a reading taken too
        // early would miss part of the turn.
        const float before = view().yaw();
        for (int i = 0; i < 10; ++i) {
            push(i);
            runFrames(1);
        }
        letGo();
        runFrames(30);
        // Yaw may wrap within the measurement: going from 350 to 10 degrees reads as -340, and
        // adding 360 gives the true 20. A turn of more than half a circle would come out wrong, so
        // the pushes must stay small.
        float turned = view().yaw() - before;
        while (turned > 180) turned -= 360;
        while (turned < -180) turned += 360;
        return turned;
    }
    struct Turns {
        float mouse;
        float finger;
        float stick;
    };
    Turns turnsInPlay() {
        // Loading the chapter anew for each set of turns gives the compared runs the same starting
        // state.
        playChapter0(0);
        runUntilArmed();
        Turns t{};
        input().setPointerLocked(true);  // as the window grants the game's request
        t.mouse = turnFrom([this](int) { input().addMouseDelta({12, 0}); }, [] {});
        t.stick = turnFrom([this](int) { input().setControllerAxis("rightx", 1.0f); },
                           [this] { input().setControllerAxis("rightx", 0); });
        // The lock is given up again before the finger's turn is measured, so the three sources
        // are tried one after another.
        input().setPointerLocked(false);
        // A finger dragging on the look area, the right half of the screen.
        t.finger = turnFrom(
            [this](int i) {
                // Moves 12 units a frame from 1300, reaching 1408 in the tenth; the release at
                // 1420 is the next step of the same motion.
                const engine::Vec2 at{1300.0f + 12.0f * static_cast<float>(i), 540};
                if (i == 0) {
                    input().beginTouch(3, at);
                } else {
                    input().moveTouch(3, at);
                }
            },
            [this] { input().endTouch(3, {1420, 540}); });
        return t;
    }
};

TEST_F(SettingsInChapter, TheSensitivityOnTheSliderSetsHowFastMouseFingerAndStickTurnTheView) {
    // Measured before the slider has been touched, this is the speed the later ratios are divided
    // by. The checks for more than one degree keep a source that does nothing from being used as a
    // divisor.
    const Turns normal = turnsInPlay();
    EXPECT_GT(normal.mouse, 1.0f);
    EXPECT_GT(normal.stick, 1.0f);
    EXPECT_GT(normal.finger, 1.0f);

    struct Case {
        float slider;
        float speed;
    };
    // The expected speeds follow 4 to the power of the slider's value: 0.5 gives 2, -1 gives 0.25
    // and 1 gives 4. The untouched slider stands for 0, and so for a speed of 1.
    for (const Case& c : {Case{0.5f, 2.0f}, Case{-1.0f, 0.25f}, Case{1.0f, 4.0f}}) {
        SCOPED_TRACE(c.slider);
        openSettingsMenu();
        dragSensitivityTo(c.slider);
        // Stops here if the drag missed its value, since the ratios below would then say nothing
        // about the speed.
        ASSERT_NEAR(raw().getFloat(PrefKeys::sensor), c.slider, 1e-3f);
        const Turns t = turnsInPlay();
        // The tolerance is two percent of the expected ratio, so 0.08 at speed 4 but 0.005 at
        // speed 0.25.
        EXPECT_NEAR(t.mouse / normal.mouse, c.speed, 0.02f * c.speed);
        EXPECT_NEAR(t.stick / normal.stick, c.speed, 0.02f * c.speed);
        EXPECT_NEAR(t.finger / normal.finger, c.speed, 0.02f * c.speed);
    }
}

TEST_F(SettingsInChapter, TheBloodColourChosenOnThePanelIsTheColourOfTheHitFlash) {
    struct Case {
        int tapped;  // -1: never chosen
        engine::Color flash;
    };
    // The case without a choice has to come first: a tapped colour stays stored, and the following
    // passes would no longer see the default red.
    const Case cases[] = {{-1, engine::Color::red()},
                          {1, engine::Color::blue()},
                          {2, engine::Color::green()},
                          {3, *BloodColors::tint(3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        if (c.tapped >= 0) {
            openSettingsMenu();
            tap(centreOf(panelWidget("BloodColour/Option" + std::to_string(c.tapped))));
        }
        playChapter0(0);
        runUntilArmed();
        auto& damage = *player().getComponent<FPPlayerDamageHandler>();
        damage.Damage(5.0f);
        runFrames(1);
        ASSERT_TRUE(damage.effects);
        EXPECT_TRUE(damage.effects->enabled()) << "the flash is on";
        EXPECT_EQ(damage.effects->tint, c.flash);
    }
}

TEST_F(SettingsInChapter, SoundAndMusicSwitchedOffOnThePanelAreSilentInTheMission) {
    engine::OfflineAudioDevice device{1.0f};
    const auto loudestOfTheFirstHalfSecond = [&] {
        playChapter0(0);
        // Rewinding after the chapter has loaded keeps sound from an earlier run out of the peak.
        device.rewind();
        for (int i = 0; i < 30; ++i) {
            runFrames(1);
            device.play(engine, frame);
        }
        float peak = 0;
        // Samples swing both ways around zero, so the peak is taken over their absolute values.
        for (float v : device.recording()) {
            peak = std::max(peak, std::fabs(v));
        }
        return peak;
    };
    const float rain = loudestOfTheFirstHalfSecond();
    EXPECT_GT(rain, 0.01f) << "the chapter's rain is its music";

    struct Case {
        const char* toggle;
        const char* what;
    };
    for (const Case& c : {Case{"Music/Toggle", "music off"}, Case{"Sound/Toggle", "sound off"}}) {
        SCOPED_TRACE(c.what);
        openSettingsMenu();
        tap(centreOf(panelWidget(c.toggle)));
        // Exactly zero is expected, not merely quiet: a muted mix must contain no sample of the
        // rain.
        EXPECT_EQ(loudestOfTheFirstHalfSecond(), 0.0f);
        // Switching back on also restores the stored flag, so the sound case does not start with
        // the music still off.
        openSettingsMenu();
        tap(centreOf(panelWidget(c.toggle)));  // and on again
        EXPECT_GT(loudestOfTheFirstHalfSecond(), 0.01f);
    }
}

TEST_F(SettingsInChapter, EscPausesAndResumesWithThePointerFreeOnlyWhileThePanelIsUp) {
    playChapter0(0);
    runUntilArmed();
    // Press and release take a frame each, so one call counts as one key stroke and the next call
    // can be a new one.
    const auto escape = [this] {
        input().pressKey("escape");
        runFrames(1);
        input().releaseKey("escape");
        runFrames(1);
    };
    EXPECT_TRUE(input().pointerLockRequested());
    escape();
    EXPECT_TRUE(manager().LevelPause->activeSelf());
    EXPECT_FALSE(input().pointerLockRequested()) << "the pause panel's buttons can be clicked";
    escape();
    EXPECT_FALSE(manager().LevelPause->activeSelf()) << "Esc goes back out of the pause panel";
    EXPECT_TRUE(input().pointerLockRequested()) << "and the mouse looks again";

    manager().LevelFailFunction();
    runFrames(1);
    // Two strokes, because a pause followed by a resume would leave the pause panel hidden as
    // well. The check on PlayerController catches that, as resuming would switch play back on.
    escape();
    escape();
    EXPECT_TRUE(manager().LevelFail->activeSelf());
    EXPECT_FALSE(manager().LevelPause->activeSelf()) << "a failed level is not paused over";
    EXPECT_FALSE(RainSceneFixture::find("PlayerController").activeSelf()) << "nor played on";
}

TEST_F(SettingsInChapter, TheControllerResumesFromThePausePanelAndTheMouseLightsItsButtons) {
    playChapter0(0);
    runUntilArmed();
    const auto pad = [this](const char* button) {
        input().pressController(button);
        runFrames(1);
        input().releaseController(button);
        runFrames(1);
    };
    pad("start");
    ASSERT_TRUE(manager().LevelPause->activeSelf());
    const engine::Button& resume = *manager().LevelPause->findChild("Resume")->getComponent<engine::Button>();
    const engine::Button& restart = *manager().LevelPause->findChild("Restart")->getComponent<engine::Button>();

    // The mouse rests on Restart while the controller is used, which shows that hovering does not
    // move the focus: the first press down still lands on Resume.
    input().setMousePosition(centreOf(restart.gameObject()));
    runFrames(1);
    EXPECT_TRUE(restart.hovered());
    EXPECT_EQ(restart.tint(), restart.hoverColor);

    pad("dpdown");
    EXPECT_TRUE(resume.focused()) << "the panel's first button";
    pad("dpdown");
    EXPECT_TRUE(restart.focused());
    // Up takes the focus from Restart back to Resume, and "a" then presses the focused button.
    pad("dpup");
    pad("a");
    EXPECT_FALSE(manager().LevelPause->activeSelf()) << "resumed";
    EXPECT_TRUE(RainSceneFixture::find("PlayerController").activeSelf());
    EXPECT_FALSE(resume.focused()) << "no focus during play";
}

} // namespace
} // namespace vantrel::testing
