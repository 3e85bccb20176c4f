// What the menus' desktop habits cost per frame over the real settings panel: the mouse's hover
// (one hit test more than presses alone) and the controller's focus while it is shown (a hit
// test per widget, to know which ones a press could reach), against a frame with neither.
#include "platform/app/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/input/UiFocus.h"
#include "platform/input/UiPointer.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "scenes/SettingsContent.h"
#include "scenes/builders/SettingsPanelBuilder.h"
#include "scenes/builders/UiFactory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float frame = 1.0f / 60;

struct Menu {
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::inMemory();
    engine::Engine engine{3};
    engine::InputState input;
    engine::UiPointer pointer;
    engine::UiFocus focus;

    Menu() {
        engine::SettingsStore::setActive(store.get());
        const vantrel::SettingsContent content =
            vantrel::SettingsContent::load(engine::ContentFolder::file(vantrel::SettingsContent::fileName));
        engine.scenes().addScene("menu", [content](engine::Scene& scene) {
            engine::GameObject& canvas = vantrel::UiFactory::overlay(scene, "Canvas", 0).gameObject();
            vantrel::SettingsPanelBuilder::build(vantrel::UiFactory::node(canvas, "Settings", {0, 0}), content);
        });
        engine.scenes().loadScene("menu");
        engine.step(frame);
    }
    ~Menu() {
        engine.scenes().unloadAll();
        engine::SettingsStore::setActive(nullptr);
    }
    void step() {
        pointer.update(engine, input);
        focus.update(engine, input, frame);
        input.beginFrame();
    }
};

void BM_MenuInputIdle(benchmark::State& state) {
    Menu m;
    for (auto _ : state) {
        m.step();
    }
}
BENCHMARK(BM_MenuInputIdle);

void BM_MenuInputMouseHovering(benchmark::State& state) {
    Menu m;
    m.input.setMousePosition({1250, 800});
    for (auto _ : state) {
        m.step();
    }
}
BENCHMARK(BM_MenuInputMouseHovering);

void BM_MenuInputFocusShown(benchmark::State& state) {
    Menu m;
    m.input.pressController("dpdown");
    m.step();
    m.input.releaseController("dpdown");
    for (auto _ : state) {
        m.step();
    }
    benchmark::DoNotOptimize(m.focus.focused());
}
BENCHMARK(BM_MenuInputFocusShown);

} // namespace

BENCHMARK_MAIN();
