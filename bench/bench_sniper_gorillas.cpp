// Per-frame cost of a second-mode level's game logic with N released gorillas running at the
// player: each with its mover, damage record and walking agent, the player circling so that
// some run, some hold and some punch.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/SettingsStore.h"
#include "sniper/DamageManager.h"
#include "sniper/EnemyAIScript.h"
#include "platform/nav/NavAgent.h"
#include "sniper/sniperLevelScript.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using engine::GameObject;

struct Level {
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::inMemory();
    engine::Engine engine{7};
    GameObject* player = nullptr;
    float angle = 0;

    Level() { engine::SettingsStore::setActive(store.get()); }
    ~Level() { engine::SettingsStore::setActive(nullptr); }

    void build(int gorillas) {
        player = &engine.createObject("Player");
        GameObject& levelObject = engine.createObject("Level");
        levelObject.setActive(false);
        auto& level = levelObject.addComponent<vantrel::sniperLevelScript>();
        level.enemycount = gorillas;
        for (int i = 0; i < gorillas; ++i) {
            GameObject& g = engine.createObject("Gorilla");
            g.setActive(false);
            const float a = static_cast<float>(i) * 0.7f;
            g.transform().setPosition({std::sin(a) * 60, 0, std::cos(a) * 60});
            auto& mover = g.addComponent<vantrel::EnemyAIScript>();
            g.addComponent<vantrel::DamageManager>();
            g.addComponent<engine::nav::NavAgent>();
            mover.SetTarget1(player->transform(), level);
            g.setActive(true);
        }
        engine.step(1.0f / 60.0f);
    }
    void frame() {
        angle += 0.01f;
        player->transform().setPosition({std::sin(angle) * 20, 0, std::cos(angle) * 20});
        engine.step(1.0f / 60.0f);
    }
};

void BM_SniperLevelFrame(benchmark::State& state) {
    Level level;
    level.build(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        level.frame();
    }
    state.SetLabel(std::to_string(state.range(0)) + " gorillas");
}
BENCHMARK(BM_SniperLevelFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
