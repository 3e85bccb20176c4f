// Stopping the routines of one behaviour among many: it should cost what there is to stop, not
// what the scheduler holds (`--benchmark_filter=Stop` prints the fitted complexity).
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Waiter : public engine::Behaviour {
public:
    engine::Routine wait() {
        for (;;) {
            co_await engine::WaitSeconds{1000.0f};
        }
    }
};

void BM_StopRoutinesOfOneBehaviour(benchmark::State& state) {
    engine::Engine engine;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < state.range(0); ++i) {
        auto& w = engine.createObject("waiter").addComponent<Waiter>();
        w.startRoutine(w.wait());
        waiters.push_back(&w);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        Waiter& w = *waiters[next];
        w.stopAllRoutines();
        state.PauseTiming();
        w.startRoutine(w.wait());
        engine.scheduler().sweep();
        next = (next + 1) % waiters.size();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StopRoutinesOfOneBehaviour)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

} // namespace

BENCHMARK_MAIN();
