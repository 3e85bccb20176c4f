/*
 * Sets up navigation levels from box colliders and agents in the fixture's own engine, then steps
 * it at a fixed 1/60 s.
 */
#include "NavFixture.h"

#include "platform/core/Transform.h"

namespace navtest {

using engine::GameObject;
using engine::Vec3;

GameObject& NavTest::box(const std::string& name, Vec3 position, Vec3 size) {
    GameObject& o = engine.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<engine::BoxCollider>(size);
    return o;
}

GameObject& NavTest::floor() { return box("floor", {0, -0.5f, 0}, {40, 1, 40}); }

engine::nav::NavAgent& NavTest::agent(const std::string& name, Vec3 at) {
    GameObject& o = engine.createObject(name);
    o.transform().setPosition(at);
    return o.addComponent<engine::nav::NavAgent>();
}

engine::nav::NavWorld& NavTest::world() { return engine::nav::NavWorld::ensureIn(engine.activeScene()); }

void NavTest::run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: 0.1 s is 6 frames even if the
    // product comes out just under 6.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
        engine.step(1.0f / 60.0f);
    }
}

} // namespace navtest
