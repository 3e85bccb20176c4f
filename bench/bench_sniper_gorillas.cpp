// Per-frame cost of a second-mode level's game logic with N released gorillas running at the
// player: each with its mover, damage record and navigation agent, the player circling so that
// some run, some hold and some punch. "Open ground" has no scenery (straight walking); the real
// levels have the ground and rocks of sniperLevels.json and the Gameplay scene's grid settings,
// so the gorillas plan paths round the rocks. Also: cutting each level's grid.
#include "platform/app/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavGridBuilder.h"
#include "platform/nav/NavScenery.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/SettingsStore.h"
#include "scenes/SniperLevelsContent.h"
#include "scenes/builders/GorillaTemplateBuilder.h"
#include "scenes/builders/SniperGameplayBuilder.h"
#include "sniper/DamageManager.h"
#include "sniper/EnemyAIScript.h"
#include "sniper/sniperLevelScript.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::Vec3;
using vantrel::SniperLevelsContent;

const SniperLevelsContent& content() {
    static const SniperLevelsContent c = SniperLevelsContent::load(engine::ContentFolder::file("sniperLevels.json"));
    return c;
}

// Levels by number: 0-5 sniper, 6-9 assault; -1 open ground.
const SniperLevelsContent::Level* levelOf(int n) {
    if (n < 0) {
        return nullptr;
    }
    const auto& c = content();
    return n < static_cast<int>(c.sniper.size()) ? &c.sniper[static_cast<std::size_t>(n)]
                                                 : &c.assault[static_cast<std::size_t>(n) - c.sniper.size()];
}

std::string levelName(int n) {
    if (n < 0) {
        return "open ground";
    }
    const int sniperCount = static_cast<int>(content().sniper.size());
    return n < sniperCount ? "sniper " + std::to_string(n) : "assault " + std::to_string(n - sniperCount);
}

void box(engine::Engine& engine, Vec3 centre, Vec3 size) {
    GameObject& rock = engine.createObject("Rock");
    rock.transform().setPosition(centre);
    rock.addComponent<engine::BoxCollider>(size);
}

// The ground and rocks where the Gameplay scene's builders put them, and its grid settings.
void buildScenery(engine::Engine& engine, const SniperLevelsContent::Level& level) {
    auto& world = engine.createObject("Navigation").addComponent<engine::nav::NavWorld>();
    world.settings.cellSize = vantrel::SniperGameplayBuilder::navCellSize;
    world.settings.agentRadius = vantrel::GorillaTemplateBuilder::agentRadius;
    const SniperLevelsContent::Box& g = content().ground;
    box(engine, g.position - Vec3{0, g.size.y / 2, 0}, g.size);
    for (const SniperLevelsContent::Box& b : level.scenery) {
        box(engine, b.position + Vec3{0, b.size.y / 2, 0}, b.size);
    }
}

struct Level {
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::inMemory();
    engine::Engine engine{7};
    GameObject* player = nullptr;
    Vec3 centre;
    float angle = 0;

    Level() { engine::SettingsStore::setActive(store.get()); }
    ~Level() { engine::SettingsStore::setActive(nullptr); }

    void build(int gorillas, const SniperLevelsContent::Level* real) {
        if (real != nullptr) {
            buildScenery(engine, *real);
            centre = real->playerStart;
        }
        player = &engine.createObject("Player");
        player->transform().setPosition(centre);
        GameObject& levelObject = engine.createObject("Level");
        levelObject.setActive(false);
        auto& level = levelObject.addComponent<vantrel::sniperLevelScript>();
        level.enemycount = gorillas;
        for (int i = 0; i < gorillas; ++i) {
            GameObject& g = engine.createObject("Gorilla");
            g.setActive(false);
            g.transform().setPosition(releasePoint(i, real));
            auto& mover = g.addComponent<vantrel::EnemyAIScript>();
            g.addComponent<vantrel::DamageManager>();
            auto& agent = g.addComponent<engine::nav::NavAgent>();
            agent.setRadius(vantrel::GorillaTemplateBuilder::agentRadius);
            agent.setUpdateRotation(false);
            mover.SetTarget1(player->transform(), level);
            g.setActive(true);
        }
        engine.step(1.0f / 60.0f);
    }
    // Round the level's release points (a few metres apart), or a 60 m ring on open ground.
    static Vec3 releasePoint(int i, const SniperLevelsContent::Level* real) {
        const float a = static_cast<float>(i) * 0.7f;
        if (real == nullptr || real->spawnPoints.empty()) {
            return {std::sin(a) * 60, 0, std::cos(a) * 60};
        }
        const Vec3 at = real->spawnPoints[static_cast<std::size_t>(i) % real->spawnPoints.size()];
        return at + Vec3{std::sin(a) * 4, 0, std::cos(a) * 4};
    }
    void frame() {
        angle += 0.01f;
        player->transform().setPosition(centre + Vec3{std::sin(angle) * 20, 0, std::cos(angle) * 20});
        engine.step(1.0f / 60.0f);
    }
};

void BM_SniperLevelFrame(benchmark::State& state) {
    Level level;
    const int n = static_cast<int>(state.range(1));
    level.build(static_cast<int>(state.range(0)), levelOf(n));
    const engine::nav::NavWorld* world = engine::nav::NavWorld::of(level.engine.activeScene());
    const auto searchesBefore = world != nullptr ? world->searchCount() : 0;
    for (auto _ : state) {
        level.frame();
    }
    if (world != nullptr) {
        state.counters["searches/frame"] =
            static_cast<double>(world->searchCount() - searchesBefore) / static_cast<double>(state.iterations());
    }
    state.SetLabel(std::to_string(state.range(0)) + " gorillas, " + levelName(n));
}
// Open ground, sniper level 0 (gorillas from 110 m down the valley), assault level 0 (from every
// side, round the rocks near the start).
BENCHMARK(BM_SniperLevelFrame)->Args({10, -1})->Args({50, -1})->Args({50, 0})->Args({50, 6})
    ->Unit(benchmark::kMicrosecond);

// The cut the Gameplay scene makes once a level's rocks are shown.
void BM_SniperLevelNavCut(benchmark::State& state) {
    engine::Engine engine{3};
    const int n = static_cast<int>(state.range(0));
    buildScenery(engine, *levelOf(n));
    engine.step(1.0f / 60.0f);
    const engine::nav::NavSettings settings = engine::nav::NavWorld::of(engine.activeScene())->settings;
    int cells = 0;
    std::size_t solids = 0;
    for (auto _ : state) {
        const std::vector<engine::nav::NavSolid> found = engine::nav::NavScenery::solidsOf(engine.activeScene());
        const engine::nav::NavGrid grid = engine::nav::NavGridBuilder::build(found, settings);
        benchmark::DoNotOptimize(grid.walkableCount());
        cells = grid.cellCount();
        solids = found.size();
    }
    state.counters["cells"] = cells;
    state.counters["colliders"] = static_cast<double>(solids);
    state.SetLabel(levelName(n));
}
BENCHMARK(BM_SniperLevelNavCut)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
