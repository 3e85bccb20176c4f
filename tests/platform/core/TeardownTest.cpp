/*
 * Ends objects by destroying them or a component, by unloading their scene and by shutting the
 * engine down, then checks the order of events, the refusal of late creations and what references
 * read. Small behaviours report into counters and vectors that the tests own outside the engine. A
 * test starts the teardown, steps some frames so that it takes effect, and reads those records and
 * the captured log.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::Engine;
using engine::GameObject;
using engine::NextFrame;
using engine::Ref;
using engine::Routine;
using engine::Scene;
using testing::ElementsAre;
using testing::IsEmpty;

// The end of an object's life: what its hooks may still do, and the order in which hooks, routine
// frames and memory go. A mistake shows as a use-after-free under the sanitizers, and in the
// counters kept outside the behaviours in the plain build.

namespace {
constexpr float teardownFrame = 1.0f / 60.0f;

void stepFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.step(teardownFrame);
    }
}

// Runs a routine from its enable; counts its steps outside itself, and its hooks in a journal.
class Spinner : public engine::Behaviour {
public:
    Spinner(int& resumed, std::vector<std::string>& hooks) : resumed_(&resumed), hooks_(&hooks) {}
    void onCreate() override { hooks_->push_back("create"); }
    void onEnable() override {
        hooks_->push_back("enable");
        startRoutine(spin());
    }
    void onDisable() override { hooks_->push_back("disable"); }
    void onDestroy() override { hooks_->push_back("destroy"); }
    int spins = 0;  // written by the routine: a resumption after the free shows under the sanitizers

private:
    // Waits first and counts afterwards: started between frames, four steps give a count of 4. The
    // loop has no exit, so the routine ends when its frame is destroyed, which must come before
    // the Spinner is freed because the loop writes to spins.
    Routine spin() {
        for (;;) {
            co_await NextFrame{};
            ++*resumed_;
            ++spins;
        }
    }
    int* resumed_;
    // Not owned. The vector must outlive the behaviour, since onDestroy still writes to it.
    std::vector<std::string>* hooks_;
};

// Does whatever the test asks from its disable and destroy hooks.
class Maker : public engine::Behaviour {
public:
    // Set by a test before it starts the teardown. Left empty, the hook does nothing.
    std::function<void(Maker&)> inDisable;
    std::function<void(Maker&)> inDestroy;
    void onDisable() override {
        if (inDisable) inDisable(*this);
    }
    void onDestroy() override {
        if (inDestroy) inDestroy(*this);
    }
};

// A scene "doomed" with a root holding a child that carries the Maker, an empty "next", and a
// live original to copy from, outside the doomed scene.
struct DoomedWorld {
    // The step makes the load take effect, so that root and child can be found afterwards. The
    // template is added after that step, so its counters are still 0 when a test starts, and it
    // sits in the persistent scene, which the unload does not touch.
    DoomedWorld() {
        engine.scenes().addScene("doomed", [](Scene& s) {
            GameObject& root = s.createObject("root");
            s.createObject("child", &root).addComponent<Maker>();
        });
        engine.scenes().addScene("next", [](Scene&) {});
        engine.scenes().loadScene("doomed");
        engine.step(teardownFrame);
        engine.scenes().persistent().createObject("template").addComponent<Spinner>(templateResumed, templateHooks);
    }
    // This and maker look in the active scene and dereference the result at once, so call them
    // while doomed is still loaded.
    GameObject& root() { return *engine.activeScene().find("root"); }
    Maker& maker() { return *engine.activeScene().find("child")->getComponent<Maker>(); }
    GameObject& templ() { return *engine.scenes().persistent().find("template"); }

    // The records are declared before engine and so destroyed after it: hooks that run during its
    // shutdown still write to them.
    int lateResumed = 0;
    std::vector<std::string> lateHooks;
    int templateResumed = 0;
    std::vector<std::string> templateHooks;
    Engine engine;
};
} // namespace

// Each case gets a fresh DoomedWorld and lets the child's Maker try to create one thing from a
// hook. The attempt should leave a warning and nothing else.
TEST(Teardown, ThingsMadeByTheHooksOfDyingObjectsAreRefused) {
    struct Case {
        const char* what;
        bool unload;  // the scene unloads; otherwise the root is destroyed
        bool fromDisable;
        std::function<void(DoomedWorld&, Maker&)> make;
        const char* warning;
    };
    const Case cases[] = {
        {"a root of the scene being unloaded", true, false,
         [](DoomedWorld& w, Maker& m) { m.engine().createObject("late").addComponent<Spinner>(w.lateResumed, w.lateHooks); },
         "being unloaded"},
        {"a copy among the roots of the scene being unloaded", true, false,
         [](DoomedWorld& w, Maker& m) { m.engine().instantiate(w.templ()); }, "being unloaded"},
        {"a child of the object being destroyed", false, true,
         [](DoomedWorld& w, Maker& m) {
             // The parent is root, whose destruction is already under way when the child's disable
             // hook runs.
             m.engine().createObject("late", m.gameObject().parent()).addComponent<Spinner>(w.lateResumed, w.lateHooks);
         },
         "being destroyed"},
        {"a copy under the object being destroyed", false, false,
         [](DoomedWorld& w, Maker& m) { m.engine().instantiate(w.templ(), &m.gameObject()); }, "being destroyed"},
        {"a component of an object whose hooks have run", false, false,
         [](DoomedWorld& w, Maker& m) { m.gameObject().parent()->addComponent<Spinner>(w.lateResumed, w.lateHooks); },
         "being destroyed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DoomedWorld w;
        // Fits the two-argument make to the one-argument hook. It holds references, which stay
        // valid because w and c outlive the steps below.
        auto make = [&w, &c](Maker& m) { c.make(w, m); };
        (c.fromDisable ? w.maker().inDisable : w.maker().inDestroy) = make;
        engine::LogCapture log;
        if (c.unload) {
            w.engine.scenes().loadScene("next");
        } else {
            w.engine.destroy(w.root());
        }
        // Several frames, so that a routine that slipped through would have the chance to run
        // after the teardown and be counted.
        stepFrames(w.engine, 4);
        EXPECT_EQ(w.lateResumed, 0) << "the refused thing's routine never runs";
        EXPECT_THAT(w.lateHooks, IsEmpty());
        EXPECT_EQ(w.templateResumed, 4) << "only the original's routine runs";
        EXPECT_THAT(w.templateHooks, ElementsAre("create", "enable")) << "a refused copy gets no hooks";
        // The one routine left is the template's. A refused Spinner whose routine had been started
        // would make this 2, even if it had not yet been resumed.
        EXPECT_EQ(w.engine.scheduler().size(), 1u);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, c.warning));
        w.templ().setActive(false);
        w.templateHooks.clear();
    }
}

TEST(Teardown, ALiveObjectCannotMoveUnderADyingOne) {
    DoomedWorld w;
    GameObject& bystander = w.engine.createObject("bystander");
    // The late records are borrowed here for an object that should live, so a count of 3 after
    // three steps is the wanted result.
    bystander.addComponent<Spinner>(w.lateResumed, w.lateHooks);
    // Asked for while root's subtree is being destroyed. If the move were accepted, bystander
    // would hang under child and go with it.
    w.maker().inDestroy = [&](Maker& m) { bystander.setParent(&m.gameObject()); };
    engine::LogCapture log;
    w.engine.destroy(w.root());
    stepFrames(w.engine, 3);
    EXPECT_EQ(bystander.parent(), nullptr);
    EXPECT_EQ(w.lateResumed, 3) << "it lives on where it was";
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "being destroyed"));
}

namespace {
// A routine whose local touches its behaviour when the frame goes: the frame must go before the
// behaviour's memory does.
class Guarded : public engine::Behaviour {
public:
    explicit Guarded(std::vector<std::string>& journal) : journal_(&journal) {}
    // Must be the last entry: by now the guard in the routine's frame has already written to
    // holding, a member of this object.
    ~Guarded() override { journal_->push_back("freed"); }
    void onEnable() override { startRoutine(hold()); }
    void onDestroy() override { journal_->push_back("destroy"); }
    // Set by the routine itself, so true means that hold has run as far as its first wait and its
    // guard exists.
    bool holding = false;

private:
    // Lives in the coroutine frame, so its destructor runs when the suspended frame is destroyed.
    // It keeps its own copy of the journal pointer, so the push does not go through owner, but the
    // write to holding does.
    struct Guard {
        Guarded& owner;
        std::vector<std::string>* journal;
        ~Guard() {
            journal->push_back("frame");
            owner.holding = false;
        }
    };
    Routine hold() {
        Guard guard{*this, journal_};
        holding = true;
        for (;;) {
            co_await NextFrame{};
        }
    }
    std::vector<std::string>* journal_;
};
} // namespace

// Brings the same object to its end in four ways and expects the same three entries, once each,
// from all of them.
TEST(TeardownOrder, HooksThenRoutineFramesThenMemory) {
    enum class End { DestroyObject, DestroyComponent, UnloadScene, Shutdown };
    for (End end : {End::DestroyObject, End::DestroyComponent, End::UnloadScene, End::Shutdown}) {
        SCOPED_TRACE(static_cast<int>(end));
        std::vector<std::string> journal;
        // Held by pointer so that the Shutdown case can end the engine while journal is still
        // there to be read.
        auto engine = std::make_unique<Engine>();
        engine->scenes().addScene("empty", [](Scene&) {});
        GameObject& o = engine->createObject("o");
        auto& g = o.addComponent<Guarded>(journal);
        engine->step(teardownFrame);
        // Makes sure the guard exists before the teardown. Otherwise a missing frame entry could
        // just mean that the routine had not started.
        ASSERT_TRUE(g.holding);
        switch (end) {
        case End::DestroyObject: engine->destroy(o); break;
        case End::DestroyComponent: engine->destroy(g); break;
        case End::UnloadScene: engine->scenes().loadScene("empty"); break;
        case End::Shutdown: engine.reset(); break;
        }
        // After Shutdown the pointer is empty and there is nothing left to step. The other three
        // endings get two frames to take effect.
        if (engine) {
            stepFrames(*engine, 2);
        }
        EXPECT_THAT(journal, ElementsAre("destroy", "frame", "freed"));
    }
}

namespace {
// Asks to be enabled again from its own disable, as a behaviour that insists on running would.
class Clinger : public engine::Behaviour {
public:
    explicit Clinger(int& updates) : updates_(&updates) {}
    void onUpdate() override { ++*updates_; }
    void onDisable() override {
        // Switching off first makes the second call a real change of state, not a repeat of a
        // value that may still be set.
        setEnabled(false);
        setEnabled(true);
    }

private:
    int* updates_;
};
} // namespace

TEST(TeardownOrder, ADyingBehaviourCannotBeEnabledAgain) {
    int updates = 0;
    Engine engine;
    GameObject& o = engine.createObject("o");
    o.addComponent<Clinger>(updates);
    stepFrames(engine, 2);
    ASSERT_EQ(updates, 2);
    engine.destroy(o);
    engine.step(teardownFrame);  // its last update, then the end of the frame
    EXPECT_EQ(updates, 3);
    stepFrames(engine, 3);
    EXPECT_EQ(updates, 3) << "no per-frame call after it is gone";
    // Shows that the behaviour has left the list of updates, not merely that its hook is skipped.
    EXPECT_EQ(engine.lifecycle().updateCount(), 0u);
}

namespace {
// Reports from its destructor which references still read alive.
class Witness : public engine::Behaviour {
public:
    explicit Witness(std::vector<std::string>& alive) : alive_(&alive) {}
    // A destructor's body runs before its members are destroyed, so the four references can still
    // be read here. A reference that still finds its object adds a line, so an empty list is the
    // wanted result.
    ~Witness() override {
        if (self) alive_->push_back("own object");
        if (parent) alive_->push_back("parent");
        if (sibling) alive_->push_back("sibling component");
        if (child) alive_->push_back("child");
    }
    Ref<GameObject> self;
    Ref<GameObject> parent;
    Ref<engine::Component> sibling;
    Ref<GameObject> child;

private:
    std::vector<std::string>* alive_;
};
} // namespace

TEST(TeardownOrder, ReferencesIntoAFreedSubtreeReadAsNoneWhileItIsFreed) {
    for (bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "scene unloaded" : "object destroyed");
        std::vector<std::string> alive;
        Engine engine;
        engine.scenes().addScene("empty", [](Scene&) {});
        GameObject& top = engine.createObject("top");
        // The Witness goes on the middle of three levels, so one destructor can look up, sideways
        // and down, whichever end of the subtree is freed first.
        GameObject& middle = engine.createObject("middle", &top);
        GameObject& bottom = engine.createObject("bottom", &middle);
        auto& w = middle.addComponent<Witness>(alive);
        w.self = &middle;
        w.parent = &top;
        // Maker serves here as a plain second component on the same object; its hooks are left
        // empty.
        w.sibling = &middle.addComponent<Maker>();
        w.child = &bottom;
        if (unload) {
            // The objects were made in the scene that was active at startup, so loading another
            // one unloads them.
            engine.scenes().loadScene("empty");
        } else {
            engine.destroy(top);
        }
        engine.step(teardownFrame);
        EXPECT_THAT(alive, IsEmpty());
    }
}
