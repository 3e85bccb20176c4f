/*
 * Copies objects with engine.instantiate and checks what the copy holds. References to something
 * inside the copied subtree must lead to its counterpart in the copy, while those pointing outside
 * keep their target. One component relies on memberwise copying; another has a copy constructor of
 * its own that moves references around, to show that the rule follows the references and not the
 * members they came from. Other tests cover placement and the moment onCreate runs.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

using engine::Engine;
using engine::GameObject;
using engine::Ref;

namespace {
class HealthBar : public engine::Behaviour {
public:
    float fill = 1.0f;
};

// Like an enemy template: references into its own subtree and out to the scene.
class Enemy : public engine::Behaviour {
public:
    Ref<HealthBar> bar;             // inside the copied subtree
    Ref<GameObject> head;           // inside
    Ref<GameObject> player;         // outside: must keep pointing at the one player
    std::vector<Ref<GameObject>> parts;
    int health = 100;
    // Lets a test see whether onCreate has run.
    bool created = false;
    void onCreate() override { created = true; }
};
} // namespace

TEST(Copy, CopiesTheSubtreeWithStateAndRepointsInnerReferences) {
    Engine engine;
    GameObject& player = engine.createObject("player");
    GameObject& templ = engine.createObject("enemy");
    templ.setActive(false);  // templates wait switched off, as in the scenes
    GameObject& head = engine.createObject("head", &templ);
    GameObject& canvas = engine.createObject("canvas", &templ);
    head.setTag("Head");
    head.transform().setLocalPosition({0, 1.7f, 0});
    auto& bar = canvas.addComponent<HealthBar>();
    // Differs from the default of 1, so a new bar that missed the copied state would show.
    bar.fill = 0.25f;
    auto& enemy = templ.addComponent<Enemy>();
    enemy.bar = &bar;
    enemy.head = &head;
    enemy.player = &player;
    // Mixes inner and outer targets in one list, so the choice has to be made for each element.
    enemy.parts = {&head, &canvas, &player};
    enemy.health = 40;

    GameObject& copy = engine.instantiate(templ, engine::Vec3{5, 0, 0}, engine::Quat::identity());
    auto* copied = copy.getComponent<Enemy>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copy.childCount(), 2u);
    // Children keep the template's order, which the checks below rely on: 0 is the head, 1 is the
    // canvas.
    GameObject& copiedHead = copy.child(0);
    EXPECT_EQ(copiedHead.name(), "head");
    EXPECT_EQ(copiedHead.tag(), "Head");
    // The given position applies to the root only; the head keeps its local height of 1.7 and so
    // ends at (5, 1.7, 0).
    EXPECT_EQ(copiedHead.transform().position(), (engine::Vec3{5, 1.7f, 0}));
    EXPECT_EQ(copied->health, 40) << "current state is copied";
    EXPECT_FALSE(copy.activeSelf()) << "an inactive template gives an inactive copy";
    // The template was inactive before its component was added, so the flag was copied as false,
    // and still being false means that onCreate hasn't run on the copy.
    EXPECT_FALSE(copied->created);

    EXPECT_EQ(copied->head.get(), &copiedHead);
    // The bar is a component on the canvas, so its counterpart is looked up on the copied canvas.
    EXPECT_EQ(copied->bar.get(), copy.child(1).getComponent<HealthBar>());
    EXPECT_FLOAT_EQ(copied->bar->fill, 0.25f);
    EXPECT_EQ(copied->player.get(), &player) << "references outside the copy keep their target";
    ASSERT_EQ(copied->parts.size(), 3u);
    EXPECT_EQ(copied->parts[0].get(), &copiedHead);
    EXPECT_EQ(copied->parts[1].get(), &copy.child(1));
    EXPECT_EQ(copied->parts[2].get(), &player);

    EXPECT_EQ(enemy.head.get(), &head) << "the original is untouched";
    // Activation runs the postponed onCreate at once, without a step in between.
    copy.setActive(true);
    EXPECT_TRUE(copied->created);
}

TEST(Copy, UnderAParentKeepsTheLocalPlacement) {
    Engine engine;
    GameObject& holder = engine.createObject("holder");
    holder.transform().setPosition({10, 0, 0});
    GameObject& row = engine.createObject("row");
    row.transform().setLocalPosition({0, -30, 0});
    // This overload keeps the local offset, so the copy ends at (10, 0, 0) + (0, -30, 0) = (10,
    // -30, 0). Keeping the world position would have left it at (0, -30, 0).
    GameObject& copy = engine.instantiate(row, &holder);
    EXPECT_EQ(copy.parent(), &holder);
    EXPECT_EQ(copy.transform().localPosition(), (engine::Vec3{0, -30, 0}));
    EXPECT_EQ(copy.transform().position(), (engine::Vec3{10, -30, 0}));
}

TEST(Copy, ACopyIsCreatedRightAwayWhenActive) {
    Engine engine;
    GameObject& templ = engine.createObject("t");
    templ.addComponent<Enemy>();
    GameObject& copy = engine.instantiate(templ);
    EXPECT_TRUE(copy.getComponent<Enemy>()->created);
}

namespace {
// Copies its references by hand: by conversion, by assignment, and into a list of another object.
class HandCopied : public engine::Behaviour {
public:
    HandCopied() = default;
    // Takes asBehaviour from the other object's bar, not from its asBehaviour, so the reference
    // changes type while it is copied. The members head and listener start out empty and are
    // assigned in the body, which is a different path from construction.
    HandCopied(const HandCopied& o) : Behaviour(o), asBehaviour(o.bar), outside(o.outside) {
        head = o.head;
        listener = o.listener;
        if (outside != nullptr) {
            // Creates a reference during the copying that doesn't belong to the copy, since the
            // list lives elsewhere.
            outside->push_back(o.head);
        }
    }
    Ref<HealthBar> bar;
    Ref<engine::Behaviour> asBehaviour;
    Ref<GameObject> head;
    // Can hide a reference inside its captures, where it is copied along with the function.
    std::function<GameObject*()> listener;
    std::vector<Ref<GameObject>>* outside = nullptr;
};
} // namespace

TEST(Copy, RepointsExactlyTheReferencesTheCopiedComponentsHold) {
    Engine engine;
    GameObject& templ = engine.createObject("enemy");
    GameObject& head = engine.createObject("head", &templ);
    auto& bar = head.addComponent<HealthBar>();
    auto& original = templ.addComponent<HandCopied>();
    // The copy constructor adds a second entry to this list.
    std::vector<Ref<GameObject>> elsewhere{&head};  // a list outside the tree, naming the original
    original.bar = &bar;
    original.asBehaviour = &bar;
    original.head = &head;
    // Captures a Ref rather than a plain pointer; a plain pointer in the copied function would
    // still name the original head.
    original.listener = [target = Ref<GameObject>(&head)] { return target.get(); };
    original.outside = &elsewhere;

    GameObject& copy = engine.instantiate(templ);
    auto& copied = *copy.getComponent<HandCopied>();
    GameObject& copiedHead = copy.child(0);
    EXPECT_EQ(copied.asBehaviour.get(), copiedHead.getComponent<HealthBar>()) << "converted in the copy";
    EXPECT_EQ(copied.head.get(), &copiedHead) << "assigned in the copy";
    EXPECT_EQ(copied.listener(), &copiedHead) << "held in a copied listener";
    // One entry from the start and one from the copy, so the copy constructor ran exactly once.
    ASSERT_EQ(elsewhere.size(), 2u);
    EXPECT_EQ(elsewhere[0].get(), &head) << "outside the copy: untouched";
    EXPECT_EQ(elsewhere[1].get(), &head) << "handed outside by the copy: keeps its target";
    // The copied listener has captures of its own, so repointing them leaves the original's alone.
    EXPECT_EQ(original.listener(), &head);
}
