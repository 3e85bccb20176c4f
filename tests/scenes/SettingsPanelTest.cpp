/*
 * Tests the settings panel inside the small menu scene, from the stored preferences to the widgets
 * and back, along with the effect on music and overall volume. The usual course is to write
 * preferences, load the menu, open the panel, and then compare widgets, sound and store. That
 * order matters because the scene's components read the store as they start and as the panel
 * opens. Two tests instead create a single component on its own object, and one fixture builds the
 * panel in its other music mode.
 */
#include "scenes/SettingsMenuFixture.h"

#include "frontend/Setting_Panel.h"
#include "frontend/VolumeAdjustmentScript.h"
#include "frontend/blood_Effects.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "store/PrefKeys.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace vantrel::testing {
namespace {

using engine::AudioListener;

class SettingsPanel : public SettingsMenuTest {
protected:
    engine::Toggle& musicToggle() const { return *widget("Music/Toggle").getComponent<engine::Toggle>(); }
    engine::Toggle& soundToggle() const { return *widget("Sound/Toggle").getComponent<engine::Toggle>(); }
    engine::Slider& slider() const { return *widget("Sensitivity/Slider").getComponent<engine::Slider>(); }
    engine::GameObject& option(int i) const { return widget("BloodColour/Option" + std::to_string(i)); }
    std::vector<bool> optionsOn() const {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i) {
            out.push_back(option(i).getComponent<engine::Toggle>()->isOn());
        }
        return out;
    }
    // Where on the slider's bar a finger lands for `value`.
    engine::Vec2 onSlider(float value) const {
        const engine::Slider& s = slider();
        const engine::Vec2 c = centreOf(s.gameObject());
        // The inverse of what the slider does with a touch. For a range of -1 to 1, the value 0.6
        // lies at 1.6 / 2 = 0.8 of the width from the left end.
        return {c.x - s.size.x / 2 + s.size.x * (value - s.minValue) / (s.maxValue - s.minValue), c.y};
    }
    float storedSensor() { return raw().getFloat(PrefKeys::sensor); }
};

TEST_F(SettingsPanel, OpeningShowsTheStoredSettingsAndAppliesThemToTheSound) {
    struct Case {
        const char* what;
        int musicCovers;
        int soundCovers;
        bool musicOn;
        bool soundOn;
    };
    // The two flags are read differently. Music is on for 0 alone, so 7 switches it off, while
    // sound is off for 1 alone, so 2 leaves it on.
    const Case cases[] = {
        {"fresh install", 0, 0, true, true},
        {"music off", 1, 0, false, true},
        {"music flag any non-zero", 7, 0, false, true},
        {"sound off", 0, 1, true, false},
        {"sound flag compares with 1", 0, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raw().setInt(PrefKeys::musicCovers, c.musicCovers);
        raw().setInt(PrefKeys::soundCovers, c.soundCovers);
        // Starts from the opposite of the expected volume, so a panel that leaves the volume alone
        // fails in either case.
        AudioListener::setVolume(c.soundOn ? 0.0f : 1.0f);  // the panel must set it either way
        loadMenu();
        // The manager starts the menu music at start, silent while music is off.
        EXPECT_TRUE(musicSource().isPlaying());
        EXPECT_FLOAT_EQ(musicSource().volume, c.musicOn ? 0.4f : 0.0f);
        // Taken before opening, because the manager's own start of the music is already in the
        // count.
        const int startsBefore = musicSource().timesStarted();

        openSettings();
        EXPECT_EQ(musicToggle().isOn(), c.musicOn);
        EXPECT_EQ(soundToggle().isOn(), c.soundOn);
        EXPECT_EQ(musicSource().isPlaying(), c.musicOn) << "the panel stops music that is off";
        if (c.musicOn) {
            // The panel plays the clip again even though it was already running, hence exactly one
            // more start.
            EXPECT_EQ(musicSource().timesStarted(), startsBefore + 1) << "and plays the menu music that is on";
            EXPECT_FLOAT_EQ(musicSource().volume, 0.4f);
        }
        EXPECT_FLOAT_EQ(AudioListener::volume(), c.soundOn ? 1.0f : 0.0f);
        // Showing the settings writes nothing.
        EXPECT_EQ(raw().getInt(PrefKeys::musicCovers), c.musicCovers);
        EXPECT_EQ(raw().getInt(PrefKeys::soundCovers), c.soundCovers);
    }
}

TEST_F(SettingsPanel, TheMusicToggleSilencesTheMusicAndRestartsItAtItsVolume) {
    loadMenu();
    openSettings();
    runFrames(30);
    EXPECT_GT(loudestSinceLastAsked(), 0.01f) << "the menu music is heard";

    tap(musicToggle().gameObject());
    EXPECT_FALSE(musicToggle().isOn());
    EXPECT_EQ(raw().getInt(PrefKeys::musicCovers), 1);
    EXPECT_FALSE(musicSource().isPlaying());
    // Throws away the sound recorded up to the tap, which would otherwise count as heard in the
    // silence that follows.
    loudestSinceLastAsked();
    runFrames(30);
    EXPECT_EQ(loudestSinceLastAsked(), 0.0f) << "nothing is heard";

    // Forces the hard case: starting the clip is not enough, the toggle must also put the volume
    // back to 0.4.
    musicSource().volume = 0.0f;  // as the manager leaves it at start with music off
    tap(musicToggle().gameObject());
    EXPECT_EQ(raw().getInt(PrefKeys::musicCovers), 0);
    EXPECT_TRUE(musicSource().isPlaying());
    EXPECT_EQ(musicSource().clip, manager().mmSound);
    EXPECT_FLOAT_EQ(musicSource().volume, 0.4f);
    loudestSinceLastAsked();
    runFrames(30);
    EXPECT_GT(loudestSinceLastAsked(), 0.01f);
}

TEST_F(SettingsPanel, TheSoundToggleSilencesTheWholeMixAndBringsItBack) {
    loadMenu();
    openSettings();
    tap(soundToggle().gameObject());
    EXPECT_EQ(raw().getInt(PrefKeys::soundCovers), 1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_TRUE(musicSource().isPlaying()) << "the music plays on, unheard";
    loudestSinceLastAsked();
    // Plays an effect on top of the running music, so that the silence below covers both.
    manager().buttonClickSound();
    runFrames(30);
    EXPECT_EQ(loudestSinceLastAsked(), 0.0f) << "neither music nor effects are heard";

    tap(soundToggle().gameObject());
    EXPECT_EQ(raw().getInt(PrefKeys::soundCovers), 0);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    loudestSinceLastAsked();
    runFrames(30);
    EXPECT_GT(loudestSinceLastAsked(), 0.01f);
}

TEST_F(SettingsPanel, TheSliderIsStoredOnlyWhileThePlayerHoldsIt) {
    // Stored before the menu loads, and away from the default of 0, so the opening position can
    // have come from nowhere but the store.
    raw().setFloat(PrefKeys::sensor, -0.5f);
    loadMenu();
    openSettings();
    EXPECT_FLOAT_EQ(slider().value(), -0.5f) << "opened at the stored value";
    EXPECT_FALSE(widget("").getComponent<Setting_Panel>()->check);

    // A finger drags it: every frame of the drag is stored, and the last stays.
    input().beginTouch(0, onSlider(0.0f));
    // The press alone moves the slider: touching the middle of the bar takes it from -0.5 to 0
    // without any drag.
    runFrames(1);
    EXPECT_NEAR(storedSensor(), 0.0f, 1e-4f);
    EXPECT_TRUE(widget("").getComponent<Setting_Panel>()->check);
    input().moveTouch(0, onSlider(0.6f));
    runFrames(1);
    EXPECT_NEAR(storedSensor(), 0.6f, 1e-4f);
    input().endTouch(0, onSlider(0.6f));
    // The released slider must have stopped counting as held by now, with its last value still in
    // the store.
    runFrames(2);
    EXPECT_FALSE(widget("").getComponent<Setting_Panel>()->check);
    EXPECT_NEAR(storedSensor(), 0.6f, 1e-4f);
    EXPECT_NEAR(slider().value(), 0.6f, 1e-4f);

    // Moved without being held, it goes back the next frame and nothing is stored.
    slider().setValue(-1.0f);
    // One frame is enough for the panel to notice a change made without a finger and put the
    // stored 0.6 back in place of -1.
    runFrames(1);
    EXPECT_NEAR(slider().value(), 0.6f, 1e-4f);
    EXPECT_NEAR(storedSensor(), 0.6f, 1e-4f);
}

TEST_F(SettingsPanel, ADamagedSensitivityShowsAsTheDefaultOrTheNearestEnd) {
    struct Case {
        float stored;
        float shown;
    };
    // The store refuses NaN; an infinity is what a hand-edited file can still hold.
    for (const Case& c : {Case{std::numeric_limits<float>::infinity(), 0.0f}, Case{9.0f, 1.0f}, Case{-9.0f, -1.0f}}) {
        SCOPED_TRACE(c.stored);
        // Infinity has no nearest end that would make sense and falls back to 0, while 9 and -9
        // are limited to 1 and -1.
        raw().setFloat(PrefKeys::sensor, c.stored);
        loadMenu();
        openSettings();
        // Extra frames give the panel the chance to write the corrected value back, which it must
        // not do.
        runFrames(2);
        EXPECT_FLOAT_EQ(slider().value(), c.shown);
        EXPECT_FLOAT_EQ(storedSensor(), c.stored) << "kept until the player moves the slider";
    }
}

TEST_F(SettingsPanel, BloodColourShowsTheStoredChoiceAndStoresTheOneTapped) {
    struct Case {
        std::optional<int> stored;
        std::vector<bool> shown;
    };
    // The case with nothing stored has to stay first, since the store keeps its value from one
    // pass to the next. It shows option 0, whereas 5 matches no option and lights none.
    const Case cases[] = {
        {std::nullopt, {true, false, false, false}},
        {2, {false, false, true, false}},
        {5, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-1));
        if (c.stored) {
            raw().setInt(PrefKeys::bloodColor, *c.stored);
        }
        loadMenu();
        openSettings();
        EXPECT_EQ(optionsOn(), c.shown);
    }

    tap(option(3));
    EXPECT_EQ(raw().getInt(PrefKeys::bloodColor), 3);
    EXPECT_EQ(optionsOn(), (std::vector<bool>{false, false, false, true}));
    // Taps 70 units off the option's centre, so the touch lands on the colour sample and not on
    // the toggle itself.
    tap(centreOf(option(1)) + engine::Vec2{0, 70});  // its swatch picks it too
    EXPECT_EQ(raw().getInt(PrefKeys::bloodColor), 1);
    EXPECT_EQ(optionsOn(), (std::vector<bool>{false, true, false, false})) << "one colour at a time";
    // Tapping the chosen colour again must not switch it off, or the panel would show no choice
    // while one is stored.
    tap(option(1));
    EXPECT_EQ(optionsOn(), (std::vector<bool>{false, true, false, false})) << "a choice stays made";
    EXPECT_EQ(raw().getInt(PrefKeys::bloodColor), 1);
}

TEST_F(SettingsPanel, WithSeveralColoursOnTheLastOneWins) {
    // Built without the menu, so the toggles are not tied to one another and several can be on at
    // once, which the panel does not allow.
    engine::GameObject& o = engine.createObject("Blood");
    std::vector<engine::Toggle*> toggles;
    auto& blood = o.addComponent<blood_Effects>();
    for (int i = 0; i < 4; ++i) {
        toggles.push_back(&engine.createObject("Option", &o).addComponent<engine::Toggle>());
        blood.blood_color.emplace_back(toggles.back());
    }
    runFrames(1);
    // Set without notifying, so nothing is stored until effectfUN is called by hand below.
    toggles[1]->setIsOnWithoutNotify(true);
    toggles[2]->setIsOnWithoutNotify(true);
    // With toggles 1 and 2 on, the higher index 2 is stored. The argument 0 is not what decides,
    // as the second call shows: with all toggles off, the 2 stays.
    blood.effectfUN(0);
    EXPECT_EQ(raw().getInt(PrefKeys::bloodColor), 2);
    // None on stores nothing.
    toggles[1]->setIsOnWithoutNotify(false);
    toggles[2]->setIsOnWithoutNotify(false);
    blood.effectfUN(0);
    EXPECT_EQ(raw().getInt(PrefKeys::bloodColor), 2);
}

// Runs the panel in the mode where the music toggle mainly keeps the flag. Opening the panel and
// switching off leave the source alone, and switching on still starts it.
class MusicHandlerPanel : public SettingsPanel {
protected:
    void SetUp() override {
        // Must be set before the menu loads, since the scene's builder reads it then.
        music = SettingsPanelBuilder::Music::FlagOnly;
        SettingsPanel::SetUp();
    }
};

TEST_F(MusicHandlerPanel, OnlyShowsTheMusicFlagAndSwitchingOffLeavesTheMusicPlaying) {
    // Both flags are off to set the two apart: the panel applies the sound flag at once and merely
    // displays the music flag.
    raw().setInt(PrefKeys::musicCovers, 1);
    raw().setInt(PrefKeys::soundCovers, 1);
    loadMenu();
    const int starts = musicSource().timesStarted();
    openSettings();
    EXPECT_FALSE(musicToggle().isOn());
    EXPECT_TRUE(musicSource().isPlaying()) << "not stopped: the next scene's manager applies the flag";
    EXPECT_EQ(musicSource().timesStarted(), starts);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f) << "sound is handled as by the menus' panel";

    tap(musicToggle().gameObject());
    EXPECT_EQ(raw().getInt(PrefKeys::musicCovers), 0);
    EXPECT_EQ(musicSource().timesStarted(), starts + 1) << "switching on starts the music";
    // The manager had started the clip at volume 0 because of the flag, so the toggle has to raise
    // the volume as well as start the clip.
    EXPECT_FLOAT_EQ(musicSource().volume, 0.4f);
    tap(musicToggle().gameObject());
    EXPECT_EQ(raw().getInt(PrefKeys::musicCovers), 1);
    EXPECT_TRUE(musicSource().isPlaying()) << "switching off only stores the flag";
}

TEST_F(SettingsPanel, TheMenuMusicStarterPlaysOnlyWhenMusicIsOn) {
    for (const int musicCovers : {0, 1}) {
        SCOPED_TRACE(musicCovers);
        raw().setInt(PrefKeys::musicCovers, musicCovers);
        loadMenu();
        // Stops what the manager started, so a playing source afterwards can be credited to the
        // starter component.
        musicSource().stop();
        const int starts = musicSource().timesStarted();
        engine.createObject("MenuMusic").addComponent<VolumeAdjustmentScript>();
        runFrames(1);
        // One more start is expected for flag 0 and none for flag 1.
        EXPECT_EQ(musicSource().timesStarted(), starts + (musicCovers == 0 ? 1 : 0));
        EXPECT_EQ(musicSource().isPlaying(), musicCovers == 0);
    }
}

} // namespace
} // namespace vantrel::testing
