// Navigation: cutting a level's grid from its static colliders, and the per-frame cost of 50
// agents chasing a moving target round the level's obstacles (path searches, path following,
// keeping apart). Levels: the rain chapter's arena as the game builds it, and a synthetic
// 200 m square arena with 400 scattered obstacles.
#include "platform/anim/CharacterAssetReader.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/FigureBuilder.h"
#include "platform/app/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavGridBuilder.h"
#include "platform/nav/NavScenery.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/ChapterContent.h"
#include "scenes/builders/ArenaBuilder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec3;

enum class Arena { Rain, Synthetic };

void buildRain(engine::Scene& scene) {
    vantrel::ArenaBuilder::build(scene, vantrel::ChapterContent::load(engine::ContentFolder::file("rainGame.json")));
}

void buildSynthetic(engine::Engine& engine) {
    GameObject& floor = engine.createObject("floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>(Vec3{200, 1, 200});
    engine::Random random(11);
    for (int i = 0; i < 400; ++i) {
        GameObject& o = engine.createObject("obstacle");
        const Vec3 at{random.range(-95.0f, 95.0f), 0, random.range(-95.0f, 95.0f)};
        if (i % 3 == 0) {
            o.transform().setPosition(at + Vec3{0, 2, 0});
            o.addComponent<engine::CapsuleCollider>(random.range(0.3f, 1.2f), 4.0f);
        } else {
            o.transform().setPosition(at + Vec3{0, 1.5f, 0});
            o.transform().setEulerAngles({0, random.range(0.0f, 180.0f), 0});
            o.addComponent<engine::BoxCollider>(Vec3{random.range(1.0f, 8.0f), 3, random.range(0.5f, 3.0f)});
        }
    }
}

void build(engine::Engine& engine, Arena arena) {
    if (arena == Arena::Rain) {
        buildRain(engine.activeScene());
    } else {
        buildSynthetic(engine);
    }
}

float halfSize(Arena arena) { return arena == Arena::Rain ? 36.0f : 95.0f; }

void BM_NavGridBuild(benchmark::State& state) {
    engine::Engine engine{3};
    const auto arena = static_cast<Arena>(state.range(0));
    build(engine, arena);
    engine.step(1.0f / 60.0f);
    int cells = 0;
    int walkable = 0;
    std::size_t solids = 0;
    for (auto _ : state) {
        const std::vector<engine::nav::NavSolid> found = engine::nav::NavScenery::solidsOf(engine.activeScene());
        const engine::nav::NavGrid grid = engine::nav::NavGridBuilder::build(found, {});
        benchmark::DoNotOptimize(grid.walkableCount());
        cells = grid.cellCount();
        walkable = grid.walkableCount();
        solids = found.size();
    }
    state.counters["cells"] = cells;
    state.counters["walkable"] = walkable;
    state.counters["colliders"] = static_cast<double>(solids);
}
BENCHMARK(BM_NavGridBuild)->Arg(static_cast<int>(Arena::Rain))->Arg(static_cast<int>(Arena::Synthetic))
    ->Unit(benchmark::kMillisecond);

// The once-a-second look over the scenery that tells whether the grid must be cut again.
void BM_NavSceneryCheck(benchmark::State& state) {
    engine::Engine engine{3};
    build(engine, static_cast<Arena>(state.range(0)));
    engine.step(1.0f / 60.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::nav::NavScenery::solidsOf(engine.activeScene()).size());
    }
}
BENCHMARK(BM_NavSceneryCheck)->Arg(static_cast<int>(Arena::Rain))->Arg(static_cast<int>(Arena::Synthetic))
    ->Unit(benchmark::kMicrosecond);

// One search between random far points of the level (most need A*: the straight line is blocked).
void BM_NavPathSearch(benchmark::State& state) {
    engine::Engine engine{3};
    const auto arena = static_cast<Arena>(state.range(0));
    build(engine, arena);
    engine::nav::NavWorld& world = engine::nav::NavWorld::ensureIn(engine.activeScene());
    engine.step(1.0f / 60.0f);
    engine::Random random(5);
    const float h = halfSize(arena);
    std::size_t corners = 0;
    for (auto _ : state) {
        const Vec3 from{random.range(-h, h), 0, random.range(-h, h)};
        const Vec3 to{random.range(-h, h), 0, random.range(-h, h)};
        const engine::nav::NavPath path = world.findPath(from, to);
        corners += path.corners.size();
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NavPathSearch)->Arg(static_cast<int>(Arena::Rain))->Arg(static_cast<int>(Arena::Synthetic))
    ->Unit(benchmark::kMicrosecond);

// The agents chase a target circling the level at a run (5 m/s), setting their destination every
// frame as the enemy movers do; with `scatter` each agent is also sent to a random far point every 2 s, so
// whole-level searches run all the time.
struct Chase {
    engine::Engine engine{5};
    Arena arena;
    GameObject* target = nullptr;
    std::vector<engine::nav::NavAgent*> agents;
    float clock = 0;

    Chase(Arena which, int count) : arena(which) {
        build(engine, arena);
        target = &engine.createObject("target");
        engine::Random& random = engine.random();
        const float h = halfSize(arena);
        for (int i = 0; i < count; ++i) {
            GameObject& o = engine.createObject("agent");
            o.transform().setPosition({random.range(-h, h), 0, random.range(-h, h)});
            auto& agent = o.addComponent<engine::nav::NavAgent>();
            agent.setSpeed(7);
            agent.setAcceleration(8);
            agent.setStoppingDistance(1.5f);
            agents.push_back(&agent);
        }
        engine.step(1.0f / 60.0f);  // cuts the grid
    }

    void frame(bool scatter) {
        clock += 1.0f / 60.0f;
        const float h = halfSize(arena) * 0.7f;
        const float turn = clock * 5.0f / h;
        target->transform().setPosition({h * std::cos(turn), 0, h * std::sin(turn)});
        const bool scatterNow = scatter && std::fmod(clock, 2.0f) < 1.0f / 60.0f;
        engine::Random& random = engine.random();
        for (engine::nav::NavAgent* agent : agents) {
            if (scatterNow) {
                const float H = halfSize(arena);
                agent->setDestination({random.range(-H, H), 0, random.range(-H, H)});
            } else if (!scatter) {
                agent->setDestination(target->transform().position());
            }
        }
        engine.step(1.0f / 60.0f);
    }
};

void BM_NavAgentsFrame(benchmark::State& state) {
    Chase chase(static_cast<Arena>(state.range(0)), static_cast<int>(state.range(1)));
    const bool scatter = state.range(2) != 0;
    // Past the first rush of searches.
    for (int i = 0; i < 120; ++i) {
        chase.frame(scatter);
    }
    const auto searchesBefore = engine::nav::NavWorld::of(chase.engine.activeScene())->searchCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        chase.frame(scatter);
        ++frames;
    }
    const auto searches = engine::nav::NavWorld::of(chase.engine.activeScene())->searchCount() - searchesBefore;
    state.counters["agents"] = static_cast<double>(chase.agents.size());
    state.counters["searches/frame"] = static_cast<double>(searches) / static_cast<double>(std::max<std::int64_t>(frames, 1));
}
BENCHMARK(BM_NavAgentsFrame)
    ->Args({static_cast<int>(Arena::Rain), 50, 0})
    ->Args({static_cast<int>(Arena::Rain), 50, 1})
    ->Args({static_cast<int>(Arena::Synthetic), 50, 0})
    ->Args({static_cast<int>(Arena::Synthetic), 50, 1})
    ->Unit(benchmark::kMicrosecond);

// Whole gorillas: each agent carries the gorilla figure and its clip player, and is driven the
// way the second mode's movers drive them: beyond 10 m it runs at the target (7 m/s, 1 m/s²),
// within 6 m it stops and punches, between the two it keeps on. The target stands still for
// 3 s, then runs to another spot, so the gorillas keep closing in, punching and chasing again.
void BM_NavGorillasFrame(benchmark::State& state) {
    engine::Engine engine{9};
    buildRain(engine.activeScene());
    const engine::CharacterAsset gorilla =
        engine::CharacterAssetReader::load(engine::ContentFolder::file("anim/gorilla.json"));
    GameObject& target = engine.createObject("player");
    struct Gorilla {
        engine::nav::NavAgent* agent;
        engine::ClipPlayer* clips;
    };
    std::vector<Gorilla> gorillas;
    engine::Random random(4);
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = engine.createObject("gorilla");
        o.transform().setPosition({random.range(-36.0f, 36.0f), 0, random.range(-36.0f, 36.0f)});
        GameObject& figure = engine::FigureBuilder::build(engine.activeScene(), gorilla.figure, "Figure", &o);
        auto& clips = figure.addComponent<engine::ClipPlayer>();
        clips.setClips(gorilla.clips);
        clips.play("Idle");
        gorillas.push_back({&o.addComponent<engine::nav::NavAgent>(), &clips});
    }
    const Vec3 spots[] = {{0, 0, -30}, {-30, 0, 0}, {30, 0, 30}, {10, 0, -10}};
    int frame = 0;
    const auto step = [&] {
        target.transform().setPosition(spots[(frame / 180) % 4]);
        ++frame;
        const Vec3 at = target.transform().position();
        for (const Gorilla& g : gorillas) {
            const float d = g.agent->transform().position().distance(at);
            if (d > 10) {
                g.agent->setEnabled(true);
                g.agent->setDestination(at);
                g.agent->setSpeed(7);
                g.agent->setAcceleration(1);
                g.clips->crossFade("Run");
                g.agent->transform().lookAt(at);
            } else if (d < 6) {
                g.agent->setEnabled(false);
                g.clips->crossFade("Attack Boxing");
            }
        }
        engine.step(1.0f / 60.0f);
    };
    for (int i = 0; i < 120; ++i) {
        step();
    }
    for (auto _ : state) {
        step();
    }
    state.counters["gorillas"] = static_cast<double>(gorillas.size());
}
BENCHMARK(BM_NavGorillasFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

// The same frames with no agents: what the level costs by itself.
void BM_NavAgentsFrameBaseline(benchmark::State& state) {
    Chase chase(static_cast<Arena>(state.range(0)), 0);
    for (auto _ : state) {
        chase.frame(false);
    }
}
BENCHMARK(BM_NavAgentsFrameBaseline)->Arg(static_cast<int>(Arena::Rain))->Arg(static_cast<int>(Arena::Synthetic))
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
