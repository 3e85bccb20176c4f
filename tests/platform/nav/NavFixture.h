#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace navtest {

// A level of static boxes on a floor 40 m square whose top is at y = 0, and agents to walk it.
class NavTest : public testing::Test {
protected:
    engine::Engine engine;

    engine::GameObject& box(const std::string& name, engine::Vec3 position, engine::Vec3 size);
    engine::GameObject& floor();
    engine::nav::NavAgent& agent(const std::string& name, engine::Vec3 at);
    engine::nav::NavWorld& world();
    // Frames of 1/60 s until `seconds` have passed.
    void run(float seconds);
};

} // namespace navtest
