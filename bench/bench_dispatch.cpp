// Per-frame dispatch of behaviours against the floor of a plain loop of virtual calls.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int behaviours = 10000;

class Ticker : public engine::Behaviour {
public:
    void onUpdate() override { ++ticks; }
    int ticks = 0;
};

// Has a start but no per-frame call: must cost nothing per frame.
class Idle : public engine::Behaviour {
public:
    void onStart() override { ++starts; }
    int starts = 0;
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void tick() = 0;
};
struct Plain final : PlainBase {
    void tick() override { ++ticks; }
    int ticks = 0;
};

void buildScene(engine::Engine& engine, int tickers, int idle) {
    for (int i = 0; i < tickers; ++i) {
        engine.createObject("ticker").addComponent<Ticker>();
    }
    for (int i = 0; i < idle; ++i) {
        engine.createObject("idle").addComponent<Idle>();
    }
    engine.step(1.0f / 60.0f);  // first frame: starts
}

// Only the per-frame pass, as the engine runs it inside a frame.
void BM_UpdatePass(benchmark::State& state) {
    engine::Engine engine;
    buildScene(engine, behaviours, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine.lifecycle().runUpdate();
    }
    state.SetItemsProcessed(state.iterations() * behaviours);
    state.counters["idle"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_UpdatePass)->Arg(0)->Arg(behaviours);

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < behaviours; ++i) {
        objects.push_back(std::make_unique<Plain>());
    }
    for (auto _ : state) {
        for (auto& o : objects) {
            o->tick();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * behaviours);
}
BENCHMARK(BM_PlainVirtualLoop);

// The same plain loop over objects as large as a behaviour: what touching that much memory costs.
struct PaddedPlain final : PlainBase {
    void tick() override { ++ticks; }
    int ticks = 0;
    char payload[sizeof(Ticker) - sizeof(void*) - sizeof(int)] = {};
};

void BM_PlainVirtualLoopBehaviourSized(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < behaviours; ++i) {
        objects.push_back(std::make_unique<PaddedPlain>());
    }
    for (auto _ : state) {
        for (auto& o : objects) {
            o->tick();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * behaviours);
    state.counters["bytes_per_object"] = static_cast<double>(sizeof(PaddedPlain));
}
BENCHMARK(BM_PlainVirtualLoopBehaviourSized);

// The floor for the very same behaviour objects: a bare loop of virtual calls over them, so the
// difference to BM_UpdatePass is what the engine's dispatch adds.
void BM_PlainLoopOverTheSameBehaviours(benchmark::State& state) {
    engine::Engine engine;
    buildScene(engine, behaviours, 0);
    std::vector<engine::Behaviour*> same;
    for (const auto& root : engine.activeScene().roots()) {
        same.push_back(root->getComponent<Ticker>());
    }
    for (auto _ : state) {
        for (engine::Behaviour* b : same) {
            b->onUpdate();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * behaviours);
}
BENCHMARK(BM_PlainLoopOverTheSameBehaviours);

// A whole frame: starts, updates, routines, late updates, fixed steps, end of frame.
void BM_WholeFrame(benchmark::State& state) {
    engine::Engine engine;
    buildScene(engine, behaviours, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine.step(1.0f / 60.0f);
    }
    state.counters["idle"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WholeFrame)->Arg(0)->Arg(behaviours);

} // namespace

BENCHMARK_MAIN();
