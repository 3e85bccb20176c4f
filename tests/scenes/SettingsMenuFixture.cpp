/*
 * Builds the small menu scene and drives it as a player would, with touches, keys and controller
 * buttons. SetUp registers the scene and loadMenu builds it, after which openSettings taps the
 * front's button to show the panel. Input set by a helper takes effect in the next runFrames,
 * which also feeds the mixer's output to the recording that loudestSinceLastAsked reads. Objects
 * are found by their path of names, so renaming one in build breaks the tests that look it up.
 */
#include "scenes/SettingsMenuFixture.h"

#include "platform/app/ContentFolder.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "scenes/builders/UiFactory.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace vantrel::testing {

void SettingsMenu::build(engine::Scene& scene, const SettingsContent& content, SettingsPanelBuilder::Music music) {
    engine::GameObject& sound = scene.createObject("SoundManager");
    // The sources are made before the manager is added, and their order counts: musicSource is an
    // index among these children, used just below and by the fixture.
    for (int i = 0; i < 5; ++i) {
        scene.createObject("Source" + std::to_string(i), &sound).addComponent<engine::AudioSource>();
    }
    sound.child(SoundManager_Script::musicSource).getComponent<engine::AudioSource>()->loop = true;
    auto& manager = sound.addComponent<SoundManager_Script>();
    manager.mmSound = engine::ClipSynth::jingle();
    manager.buttonClick = engine::ClipSynth::click();

    engine::GameObject& canvas = UiFactory::overlay(scene, "Canvas", 0).gameObject();
    engine::GameObject& front = UiFactory::node(canvas, "Front", {0, 0});
    engine::GameObject& root = UiFactory::node(canvas, "Settings", {0, 0});
    // The button's callback outlives this function, so it keeps a checked reference to the root
    // and not the local one.
    engine::Ref<engine::GameObject> shown = &root;
    UiFactory::button(front, "SettingsButton", settingsButton, {400, 110}, "SETTINGS", [shown] {
        if (shown) {
            shown->setActive(true);
        }
    });
    UiFactory::button(front, "PlayButton", playButton, {400, 110}, "PLAY", [] {});
    SettingsPanelBuilder::build(root, content, music);
    // Switched off last, once the panel is complete, so a test meets it for the first time through
    // the front's button.
    root.setActive(false);
}

SettingsContent SettingsMenu::shippedContent() {
    return SettingsContent::load(engine::ContentFolder::file(SettingsContent::fileName));
}

void SettingsMenuTest::SetUp() {
    StoreTest::SetUp();
    SoundManager_Script::_instance = nullptr;
    engine::AudioListener::setVolume(1.0f);
    engine::InputSource::install(engine);
    const SettingsContent content = SettingsMenu::shippedContent();
    // Captures this, so the music mode is read when the scene loads. A derived fixture can
    // therefore set it at any time before loadMenu.
    engine.scenes().addScene(SettingsMenu::sceneName, [this, content](engine::Scene& s) {
        SettingsMenu::build(s, content, music);
    });
}

void SettingsMenuTest::TearDown() {
    // The scene goes first, while the store its components use is still set up.
    engine.scenes().unloadAll();
    engine::AudioListener::setVolume(1.0f);
    StoreTest::TearDown();
}

void SettingsMenuTest::loadMenu() {
    ASSERT_TRUE(engine.scenes().loadScene(SettingsMenu::sceneName));
    runFrames(2);
}

engine::InputState& SettingsMenuTest::input() { return engine::InputSource::find(engine)->state; }

void SettingsMenuTest::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.step(frame);
        // Comes after the step, so that a press made before runFrames is still new when the step
        // reads it and is no longer new in the following frame.
        input().beginFrame();
        device.play(engine, frame);
    }
}

void SettingsMenuTest::tap(engine::Vec2 at) {
    input().beginTouch(0, at);
    runFrames(1);
    input().endTouch(0, at);
    runFrames(1);
}

void SettingsMenuTest::pressKey(const char* key) {
    input().pressKey(key);
    runFrames(1);
    input().releaseKey(key);
    runFrames(1);
}

void SettingsMenuTest::pressPad(const char* button) {
    input().pressController(button);
    runFrames(1);
    input().releaseController(button);
    runFrames(1);
}

void SettingsMenuTest::openSettings() {
    tap(SettingsMenu::settingsButton);
    ASSERT_TRUE(panel().activeInHierarchy());
}

engine::GameObject& SettingsMenuTest::at(const std::string& path) const {
    std::istringstream names(path);
    std::string name;
    std::getline(names, name, '/');
    engine::GameObject* object = const_cast<engine::Engine&>(engine).activeScene().find(name);
    // The first name is looked up in the scene and the others among children. A trailing slash
    // yields no further name, so widget("") gives the panel itself.
    while (object != nullptr && std::getline(names, name, '/')) {
        object = object->findChild(name);
    }
    if (object == nullptr) {
        // Throwing ends the test with the path in the message, where a null reference would crash
        // the run.
        throw std::runtime_error("no object " + path);
    }
    return *object;
}

engine::GameObject& SettingsMenuTest::widget(const std::string& pathInPanel) const {
    return at("Canvas/Settings/SettingsPanel/" + pathInPanel);
}

engine::Vec2 SettingsMenuTest::centreOf(const engine::GameObject& widget) {
    const engine::Vec3 p = widget.transform().position();
    return {p.x, p.y};
}

float SettingsMenuTest::loudestSinceLastAsked() {
    float peak = 0;
    for (float v : device.recording()) {
        peak = std::max(peak, std::fabs(v));
    }
    // Starts the recording afresh, so a call whose result is dropped serves to discard what was
    // heard so far.
    device.rewind();
    return peak;
}

} // namespace vantrel::testing
