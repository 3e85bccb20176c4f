#pragma once

#include "frontend/SoundManager_Script.h"
#include "platform/audio/OfflineAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "scenes/SettingsContent.h"
#include "scenes/builders/SettingsPanelBuilder.h"
#include "store/StoreFixture.h"

#include <initializer_list>
#include <span>
#include <string>

namespace vantrel::testing {

// A small menu scene as the main menu holds the settings: its sound manager playing the menu
// music, a front with a "SettingsButton" that shows the panel root "Settings" (off at first),
// and the settings panel built into that root from the shipped settings.json.
//
//   SoundManager (five sources; mmSound a looping synthesised clip)
//   Canvas
//     Front (SettingsButton, PlayButton)
//     Settings -> SettingsPanel (Back, Music/Toggle, Sound/Toggle, Sensitivity/Slider,
//                                BloodColour/Option0..3)
class SettingsMenu {
public:
    static constexpr const char* sceneName = "Settings menu";
    static constexpr engine::Vec2 settingsButton{960, 300};
    static constexpr engine::Vec2 playButton{960, 500};

    static void build(engine::Scene& scene, const SettingsContent& content,
                      SettingsPanelBuilder::Music music = SettingsPanelBuilder::Music::Apply);
    static SettingsContent shippedContent();
};

// The menu scene on a headless engine with the engine's input installed, stepped at 60 frames a
// second; the mixer listens to every frame.
class SettingsMenuTest : public StoreTest {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    engine::Engine engine{0x5e7};
    engine::OfflineAudioDevice device{4.0f};
    SettingsPanelBuilder::Music music = SettingsPanelBuilder::Music::Apply;

    void SetUp() override;
    void TearDown() override;

    void loadMenu();
    void runFrames(int frames);
    engine::InputState& input();
    // A finger down and up again at `at`, one frame each.
    void tap(engine::Vec2 at);
    void tap(const engine::GameObject& widget) { tap(centreOf(widget)); }
    // A key or controller button down for a frame, then up.
    void pressKey(const char* key);
    void pressPad(const char* button);
    // Opens the settings panel with the front's button.
    void openSettings();

    // An object of the menu by its path of names from a root ("Canvas/Settings/SettingsPanel").
    engine::GameObject& at(const std::string& path) const;
    engine::GameObject& panel() const { return at("Canvas/Settings/SettingsPanel"); }
    engine::GameObject& widget(const std::string& pathInPanel) const;
    static engine::Vec2 centreOf(const engine::GameObject& widget);
    SoundManager_Script& manager() const { return *SoundManager_Script::_instance; }
    engine::AudioSource& musicSource() const { return manager().source(SoundManager_Script::musicSource); }
    // The loudest sample heard since the last call.
    float loudestSinceLastAsked();
};

} // namespace vantrel::testing
