// Per-frame cost of animated soldiers: the chapter's figure (humanoid.json) under its state
// machine, every soldier drilled through walk, run, aim and fire, cover and hits so cross-fades
// are always under way; against the same figures standing still, and as whole desktop frames
// drawn at 1280x720 (run under Xvfb for the software renderer).
#include "platform/anim/Animator.h"
#include "platform/anim/CharacterAssetReader.h"
#include "platform/anim/FigureBuilder.h"
#include "platform/app/ContentFolder.h"
#include "platform/app/DesktopApp.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr float frame = 1.0f / 60.0f;

const engine::CharacterAsset& soldier() {
    static const engine::CharacterAsset asset = engine::CharacterAssetReader::load(engine::ContentFolder::file("anim/humanoid.json"));
    return asset;
}

// Moves one soldier through its states on a timer, as an enemy's motor would.
class Drill : public engine::Behaviour {
public:
    engine::Animator* animator = nullptr;
    float clock = 0;

    void onUpdate() override {
        clock += time().deltaTime();
        const int phase = static_cast<int>(clock / 2.0f) % 4;
        animator->setBool("walking", phase == 0);
        animator->setBool("running", phase == 1);
        animator->setBool("aiming", phase == 2);
        animator->setBool("inCover", phase == 3);
        const int tick = static_cast<int>(clock / 0.3f);
        if (tick != lastTick_) {
            lastTick_ = tick;
            if (phase == 2) animator->setTrigger("fire");
            if (tick % 11 == 0) animator->setTrigger(tick % 2 == 0 ? "hitLeft" : "hitFront");
        }
    }

private:
    int lastTick_ = -1;
};

void addSoldiers(engine::Engine& engine, int count, bool animated) {
    const engine::CharacterAsset& asset = soldier();
    for (int i = 0; i < count; ++i) {
        engine::GameObject& root = engine.createObject("Soldier " + std::to_string(i));
        root.transform().setPosition({static_cast<float>(i % 10 - 5) * 1.5f, 0, static_cast<float>(i / 10) * 2.0f});
        engine::GameObject& figure = engine::FigureBuilder::build(engine.activeScene(), asset.figure, "Figure", &root);
        if (!animated) continue;
        auto& animator = figure.addComponent<engine::Animator>();
        animator.setController(asset.machine("soldier"));
        auto& drill = root.addComponent<Drill>();
        drill.animator = &animator;
        drill.clock = static_cast<float>(i) * 0.37f;  // out of step with each other
    }
}

void BM_SoldiersFrame(benchmark::State& state) {
    engine::Engine engine;
    const bool animated = state.range(1) != 0;
    addSoldiers(engine, static_cast<int>(state.range(0)), animated);
    engine.step(frame);
    for (auto _ : state) {
        engine.step(frame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel(animated ? "animated" : "standing still");
}
BENCHMARK(BM_SoldiersFrame)->ArgsProduct({{10, 50, 200}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Dead soldiers hold their last frame: the pose is applied once, then costs nothing.
void BM_FallenSoldiersFrame(benchmark::State& state) {
    engine::Engine engine;
    addSoldiers(engine, static_cast<int>(state.range(0)), true);
    for (const auto& root : engine.activeScene().roots()) {
        root->getComponent<Drill>()->setEnabled(false);
        root->getComponentInChildren<engine::Animator>()->setTrigger("dieBody");
    }
    for (int i = 0; i < 150; ++i) engine.step(frame);
    for (auto _ : state) {
        engine.step(frame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FallenSoldiersFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

// Whole desktop frames with the soldiers in view: what drawing their parts costs.
void BM_SoldiersDesktopFrame(benchmark::State& state) {
    std::string why;
    if (!engine::DesktopApp::displayAvailable(&why)) {
        state.SkipWithError(("no display: " + why).c_str());
        return;
    }
    engine::Engine engine;
    engine::DesktopApp app(engine, {1280, 720, false, false, false});
    engine::GameObject& eye = engine.createObject("camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 4, -9});
    eye.transform().lookAt(engine::Vec3{0, 1, 6});
    eye.addComponent<engine::Camera>();
    engine.createObject("sun").addComponent<engine::Light>().transform().setEulerAngles({50, 30, 0});
    auto& ground = engine.createObject("ground").addComponent<engine::MeshRenderer>();
    ground.mesh = engine::MeshKind::Plane;
    ground.transform().setLocalScale({4, 1, 4});
    addSoldiers(engine, static_cast<int>(state.range(0)), true);
    for (int i = 0; i < 10; ++i) app.runFrame();
    for (auto _ : state) {
        app.runFrame();
    }
    state.SetLabel(app.window().rendererName());
}
BENCHMARK(BM_SoldiersDesktopFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
