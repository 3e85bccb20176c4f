/*
 * Checks that world transforms, which the engine may keep between reads, match values worked out
 * afresh from the local ones. A small hierarchy is read once so that there is something to keep,
 * then changed, then read again and compared. The comparison is exact, so the helper that
 * recomputes the values must do its float arithmetic in the same order as the engine.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quat.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Engine;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {

// The world values from the local ones of the chain, worked out with nothing kept.
engine::Transform::World uncached(const GameObject& o) {
    const engine::Transform& t = o.transform();
    // A root's local values are its world values, which ends the recursion.
    if (o.parent() == nullptr) {
        return {t.localPosition(), t.localRotation(), t.localScale()};
    }
    const engine::Transform::World above = uncached(*o.parent());
    // The local position is scaled by the parent, then turned, then moved. With a parent at (10,
    // 0, 0), scale 2 and no rotation, a local (0, 3, 0) becomes (0, 6, 0) and then (10, 6, 0).
    // Regrouping these products could change the last bit and fail the exact comparison.
    return {above.position + above.rotation * t.localPosition().scaled(above.scale), above.rotation * t.localRotation(),
            above.scale.scaled(t.localScale())};
}

// Rotations are compared number by number, so a quaternion with all its signs turned would fail
// although it describes the same rotation.
void expectSame(const engine::Transform::World& kept, const engine::Transform::World& fresh, const std::string& what) {
    EXPECT_EQ(kept.position, fresh.position) << what;
    EXPECT_EQ(kept.rotation.x, fresh.rotation.x) << what;
    EXPECT_EQ(kept.rotation.y, fresh.rotation.y) << what;
    EXPECT_EQ(kept.rotation.z, fresh.rotation.z) << what;
    EXPECT_EQ(kept.rotation.w, fresh.rotation.w) << what;
    EXPECT_EQ(kept.scale, fresh.scale) << what;
}

// Every change to an object or to any object above it shows in what it reads next, to the bit,
// however much was kept from reads before the change.
TEST(TransformKeptWorld, EveryChangeAboveOrHereShowsInTheNextRead) {
    struct Case {
        const char* step;
        std::function<void(Engine&, GameObject& root, GameObject& arm, GameObject& hand, GameObject& other)> change;
    };
    const Case cases[] = {
        {"the root moves", [](Engine&, GameObject& root, GameObject&, GameObject&, GameObject&) {
             root.transform().setLocalPosition({4, -1, 2});
         }},
        {"the arm turns in the world", [](Engine&, GameObject&, GameObject& arm, GameObject&, GameObject&) {
             // Sets a world rotation under a turned root. The expected value is rebuilt from the
             // local rotation that results, not from these angles, so rounding in the conversion
             // does not matter.
             arm.transform().setRotation(Quat::euler(10, 70, -20));
         }},
        {"the arm grows", [](Engine&, GameObject&, GameObject& arm, GameObject&, GameObject&) {
             arm.transform().setLocalScale({2, 0.5f, 3});
         }},
        {"the root looks and steps", [](Engine&, GameObject& root, GameObject&, GameObject&, GameObject&) {
             root.transform().lookAt(Vec3{5, 5, -5});
             // Follows lookAt with no read by the test in between, so two changes in a row are
             // covered.
             root.transform().translate({1, 2, 3});
         }},
        {"the hand goes to another parent as it is", [](Engine&, GameObject&, GameObject&, GameObject& hand, GameObject& other) {
             // False keeps the local values, so the hand's world place jumps. The next case leaves
             // the argument out and keeps the world place, so there the local values change.
             hand.setParent(&other, false);
         }},
        {"the hand goes to another parent keeping its place", [](Engine&, GameObject&, GameObject&, GameObject& hand, GameObject& other) {
             hand.setParent(&other);
         }},
        {"the arm becomes a root as it is", [](Engine&, GameObject&, GameObject& arm, GameObject&, GameObject&) {
             arm.setParent(nullptr, false);
         }},
        {"a root goes under the hand", [](Engine&, GameObject&, GameObject&, GameObject& hand, GameObject& other) {
             // Gives a chain four deep: root, arm, hand, other. The moved object brings along a
             // world value kept from when it was a root.
             other.setParent(&hand, false);
         }},
    };
    for (const Case& c : cases) {
        // A fresh hierarchy for each case, so that changes do not add up and a failure points to
        // one step.
        Engine engine;
        GameObject& root = engine.createObject("root");
        GameObject& arm = engine.createObject("arm", &root);
        GameObject& hand = engine.createObject("hand", &arm);
        GameObject& other = engine.createObject("other");
        root.transform().setLocalRotation(Quat::euler(0, 30, 0));
        root.transform().setLocalScale({1.5f, 1.5f, 1.5f});
        arm.transform().setLocalPosition({0, 1, 0.5f});
        arm.transform().setLocalRotation(Quat::euler(45, 0, 10));
        hand.transform().setLocalPosition({0.2f, -0.7f, 0});
        other.transform().setLocalPosition({-3, 0, 8});
        other.transform().setLocalRotation(Quat::euler(0, -80, 0));
        const GameObject* all[] = {&root, &arm, &hand, &other};
        // Without this first read nothing would have been kept, and the checks below could pass
        // even if a change failed to drop old values.
        for (const GameObject* o : all) {
            (void)o->transform().world();  // everything kept
        }
        c.change(engine, root, arm, hand, other);
        for (const GameObject* o : all) {
            const engine::Transform::World kept = o->transform().world();
            expectSame(kept, uncached(*o), std::string(c.step) + ": " + o->name());
            // These accessors are asked separately because they must agree with world() after the
            // change as well.
            EXPECT_EQ(o->transform().position(), kept.position);
            EXPECT_EQ(o->transform().lossyScale(), kept.scale);
        }
    }
}

TEST(TransformKeptWorld, ACopyPlacedUnderAnObjectReadsFromItsNewPlace) {
    Engine engine;
    GameObject& original = engine.createObject("original");
    GameObject& child = engine.createObject("child", &original);
    child.transform().setLocalPosition({0, 2, 0});
    GameObject& holder = engine.createObject("holder");
    holder.transform().setLocalPosition({10, 0, 0});
    (void)child.transform().world();
    (void)holder.transform().world();

    // The child's world value was read just before, so a copy that took it over would report (0,
    // 2, 0) and not (10, 2, 0).
    GameObject& copy = engine.instantiate(original, &holder);
    ASSERT_EQ(copy.children().size(), 1u);
    EXPECT_EQ(copy.children()[0]->transform().position(), (Vec3{10, 2, 0}));
    // The copied child has been read once by now, so its kept (10, 2, 0) has to give way to (-4, 1
    // + 2, 0).
    holder.transform().setLocalPosition({-4, 1, 0});
    EXPECT_EQ(copy.children()[0]->transform().position(), (Vec3{-4, 3, 0})) << "and follows it";
    EXPECT_EQ(child.transform().position(), (Vec3{0, 2, 0})) << "the original stays";
}

} // namespace
