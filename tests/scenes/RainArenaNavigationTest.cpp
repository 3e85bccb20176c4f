#include "platform/app/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavAgent.h"
#include "scenes/ChapterContent.h"
#include "scenes/builders/ArenaBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec3;

// Agents with the gorillas' settings (7 m/s, but only 1 m/s² to get there) cross the rain
// chapter's real arena to places behind its buildings: however wide they swing at the corners,
// they get there.
TEST(RainArenaNavigation, SlowStartersReachPlacesBehindTheBuildings) {
    engine::Engine engine;
    vantrel::ArenaBuilder::build(engine.activeScene(),
                                 vantrel::ChapterContent::load(engine::ContentFolder::file("rainGame.json")));
    struct Trip {
        Vec3 from;
        Vec3 to;
    };
    const Trip trips[] = {
        {{-22, 0, 2}, {-22, 0, 22}},   // behind the west building
        {{22, 0, 30}, {22, 0, 4}},     // round the east one
        {{0, 0, 38}, {0, 0, 24}},      // round the north wall
        {{-30, 0, -30}, {30, 0, 30}},  // corner to corner
    };
    std::vector<engine::nav::NavAgent*> agents;
    for (const Trip& trip : trips) {
        engine::GameObject& gorilla = engine.createObject("gorilla");
        gorilla.transform().setPosition(trip.from);
        auto& agent = gorilla.addComponent<engine::nav::NavAgent>();
        agent.setSpeed(7);
        agent.setAcceleration(1);
        agent.setDestination(trip.to);
        agents.push_back(&agent);
    }
    for (int i = 0; i < 60 * 60; ++i) {
        engine.step(1.0f / 60.0f);
    }
    for (std::size_t i = 0; i < agents.size(); ++i) {
        const Vec3 p = agents[i]->transform().position();
        EXPECT_LT(std::hypot(p.x - trips[i].to.x, p.z - trips[i].to.z), 0.5f) << "trip " << i << " ended at " << p;
        EXPECT_FALSE(agents[i]->isPathPartial()) << "trip " << i;
    }
}

} // namespace
