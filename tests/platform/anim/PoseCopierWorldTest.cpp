#include "platform/anim/PoseCopier.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quat.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <string>

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {

void expectSamePlace(const GameObject& a, const GameObject& b, const std::string& what) {
    EXPECT_NEAR(a.transform().position().distance(b.transform().position()), 0.0f, 1e-4f) << what;
    EXPECT_NEAR(Quat::angle(a.transform().rotation(), b.transform().rotation()), 0.0f, 0.05f) << what;
}

// A living enemy and a dead-body variant of the same joints, built at other offsets and scales,
// with an extra part on the body and a part of the living one it lacks.
struct Bodies {
    engine::Engine engine;
    GameObject& living = engine.createObject("Gorilla");
    GameObject& body = engine.createObject("Gorilla Ragdoll");

    GameObject& joint(GameObject& parent, const std::string& name, Vec3 local, Vec3 euler = {}) {
        GameObject& j = engine.createObject(name, &parent);
        j.transform().setLocalPosition(local);
        j.transform().setLocalEulerAngles(euler);
        return j;
    }

    Bodies() {
        living.transform().setPosition({10, 0, 5});
        living.transform().setEulerAngles({0, 90, 0});
        GameObject& hips = joint(living, "hips", {0, 1, 0}, {-70, 0, 10});
        GameObject& spine = joint(hips, "spine", {0, 0.3f, 0}, {20, 5, 0});
        joint(spine, "head", {0, 0.5f, 0}, {-15, 30, 0});
        joint(hips, "tail", {0, -0.1f, -0.2f});

        body.transform().setPosition({0, 0, 0});
        body.transform().setLocalScale({1.2f, 1.2f, 1.2f});
        GameObject& bHips = joint(body, "hips", {0, 0.8f, 0.1f});
        bHips.transform().setLocalScale({0.9f, 1.1f, 0.9f});
        GameObject& bSpine = joint(bHips, "spine", {0, 0.25f, 0});
        joint(bSpine, "head", {0, 0.4f, 0});
        joint(bHips, "strap", {0.2f, 0, 0}, {0, 0, 45});
    }
    GameObject& at(GameObject& root, const std::string& path) {
        GameObject* o = &root;
        std::size_t from = 0;
        while (from < path.size()) {
            const std::size_t to = path.find('/', from);
            o = o->findChild(path.substr(from, to == std::string::npos ? std::string::npos : to - from));
            from = to == std::string::npos ? path.size() : to + 1;
        }
        return *o;
    }
};

TEST(PoseCopyWorld, EveryNamesakeLiesExactlyWhereTheLivingOneStood) {
    Bodies b;
    const Vec3 strapLocal = b.at(b.body, "hips/strap").transform().localPosition();
    const int copied = engine::PoseCopier::copyWorld(b.living, b.body);
    EXPECT_EQ(copied, 4) << "root, hips, spine, head";
    for (const std::string path : {"", "hips", "hips/spine", "hips/spine/head"}) {
        expectSamePlace(b.at(b.living, path), b.at(b.body, path), path.empty() ? "root" : path);
    }
    EXPECT_EQ(b.at(b.body, "hips/strap").transform().localPosition(), strapLocal)
        << "a part without a namesake keeps its own pose, and follows its parent";
    EXPECT_EQ(b.body.transform().localScale(), (Vec3{1.2f, 1.2f, 1.2f})) << "scales are the body's own";
}

TEST(PoseCopyWorld, EachChildTakesTheFirstNamesakeOneLevelDown) {
    Bodies b;
    // A second "spine" on the living hips, and a "head" straight under the hips: neither is the
    // head under the first spine, which is the one the body's head must take.
    b.joint(b.at(b.living, "hips"), "spine", {3, 0, 0}, {0, 0, 90});
    b.joint(b.at(b.living, "hips"), "head", {0, 4, 0});
    engine::PoseCopier::copyWorld(b.living, b.body);
    expectSamePlace(b.at(b.living, "hips/spine/head"), b.at(b.body, "hips/spine/head"), "head");
    // Two body parts of one name under the same parent both find the living one.
    b.joint(b.at(b.body, "hips"), "spine", {0, 0, 0});
    EXPECT_EQ(engine::PoseCopier::copyWorld(b.living, b.body), 5);
    expectSamePlace(b.at(b.living, "hips/spine"), b.body.findChild("hips")->child(2), "second spine");
}

} // namespace
