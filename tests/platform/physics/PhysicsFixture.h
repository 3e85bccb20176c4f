#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physicstest {

// An engine with its physics world, and the usual pieces of a test level.
class PhysicsTest : public testing::Test {
protected:
    engine::Engine engine;
    engine::PhysicsWorld world{engine};

    engine::GameObject& box(const std::string& name, engine::Vec3 position, engine::Vec3 size = engine::Vec3::one());
    // A wide static slab whose top face is at y = 0.
    engine::GameObject& floor();
    // Frames of `frame` seconds until `seconds` have passed.
    void run(float seconds, float frame = 0.02f);
};

// Writes down every contact and trigger entry its object hears.
class ContactLog : public engine::Behaviour {
public:
    struct Heard {
        std::string other;
        engine::Contact contact;
    };
    std::vector<Heard> triggers;
    std::vector<Heard> collisions;

    void onTriggerEnter(const engine::Contact& c) override { triggers.push_back({nameOf(c), c}); }
    void onCollisionEnter(const engine::Contact& c) override { collisions.push_back({nameOf(c), c}); }

    std::vector<std::string> triggerNames() const { return names(triggers); }
    std::vector<std::string> collisionNames() const { return names(collisions); }

private:
    static std::string nameOf(const engine::Contact& c) { return c.other ? c.other->name() : "<gone>"; }
    static std::vector<std::string> names(const std::vector<Heard>& heard);
};

} // namespace physicstest
