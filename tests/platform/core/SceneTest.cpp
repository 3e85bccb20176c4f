/*
 * Drives scene loading through a whole Engine and checks what a load frees, what it leaves alone
 * and in which order hooks run. The fixture registers two scenes whose builders attach
 * HookRecorder components, and these write into one shared journal. The usual path is to ask for a
 * load, call engine.step so that it takes effect, and then compare the journal, the active scene
 * and references taken before the load. Where the journal is cleared first, the comparison covers
 * just the frames stepped after that.
 */
#include "HookRecorder.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using enginetest::HookRecorder;
using enginetest::only;
using engine::Engine;
using engine::GameObject;
using engine::Scene;
using testing::ElementsAre;

namespace {
class SceneLoads : public testing::Test {
protected:
    // Registration order gives the build indexes the tests rely on: first is 0 and second is 1.
    // The builders capture this and run when a load happens, not here.
    void SetUp() override {
        engine.scenes().addScene("first", [this](Scene& s) {
            GameObject& o = s.createObject("first-object");
            o.addComponent<HookRecorder>(journal, "first");
            GameObject& off = s.createObject("first-off");
            // Switched off before the recorder is added, so the component lands on an inactive
            // object and the journal of the unload below has no first-off line.
            off.setActive(false);
            off.addComponent<HookRecorder>(journal, "first-off");
        });
        engine.scenes().addScene("second", [this](Scene& s) {
            s.createObject("second-object").addComponent<HookRecorder>(journal, "second");
        });
    }
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still reports
    Engine engine;
};
} // namespace

namespace {
// Asks for a scene load from its per-frame call, as a button handler would.
struct Loader : engine::Behaviour {
    // Build index to load. A negative value means no request, and onUpdate sets it back to -1 so
    // that one request is made once.
    int target = -1;
    // Not owned. It must be set before target becomes 0 or more, because onUpdate writes through
    // it without a check.
    std::string* sceneSeen = nullptr;
    void onUpdate() override {
        if (target >= 0) {
            // This component belongs to the scene being replaced, and the lines after the call
            // still use its members, so the load has to wait for the end of the frame.
            engine().scenes().loadScene(target);
            *sceneSeen = engine().activeScene().name();
            target = -1;
        }
    }
};
} // namespace

TEST_F(SceneLoads, LoadHappensAtTheEndOfTheFrame) {
    engine.scenes().loadScene("first");
    engine.step(0.01f);
    EXPECT_EQ(engine.activeScene().name(), "first");
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 0);

    std::string sceneRightAfterAsking;
    auto& loader = engine.activeScene().find("first-object")->addComponent<Loader>();
    loader.sceneSeen = &sceneRightAfterAsking;
    engine.step(0.01f);  // the loader's first frame is its start
    loader.target = 1;
    journal.clear();
    engine.step(0.01f);
    EXPECT_EQ(sceneRightAfterAsking, "first") << "still the old scene until the frame ends";
    EXPECT_EQ(engine.activeScene().name(), "second");
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 1);
    // The old scene still gets its update and late calls in the frame of the request, and is taken
    // down before the new one is built. The new object stops at enable in this frame.
    EXPECT_THAT(journal, ElementsAre("first.update", "first.late", "first.disable", "first.destroy",
                                     "second.create", "second.enable"))
        << "an object that was never active was never created, so it gets no destroy call";
}

TEST_F(SceneLoads, BuilderWiresBeforeAnyHookRuns) {
    int seenInCreate = -1;
    struct Wired : engine::Behaviour {
        int value = 0;
        int* seen = nullptr;
        // Writes through seen unchecked: a create run from inside addComponent would meet a null
        // pointer, as the builder sets it one line later.
        void onCreate() override { *seen = value; }
    };
    engine.scenes().addScene("wired", [&](Scene& s) {
        auto& w = s.createObject("w").addComponent<Wired>();
        w.seen = &seenInCreate;
        w.value = 42;  // set after addComponent, as a scene file would have it already
    });
    engine.scenes().loadScene("wired");
    engine.step(0.01f);
    EXPECT_EQ(seenInCreate, 42);
}

TEST_F(SceneLoads, ObjectsKeptAcrossLoadsSurvive) {
    engine.scenes().loadScene("first");
    engine.step(0.01f);
    GameObject& keeper = engine.createObject("keeper");
    keeper.addComponent<HookRecorder>(journal, "keeper");
    GameObject& keptChild = engine.createObject("kept-child", &keeper);
    engine.scenes().keepAcrossLoads(keptChild);  // keeps its whole root
    // Taken before the load, since a Ref can be asked afterwards whether its object still exists
    // and a plain reference cannot.
    engine::Ref<GameObject> ref = &keeper;
    engine::Ref<GameObject> doomed = engine.activeScene().find("first-object");

    engine.scenes().loadScene("second");
    journal.clear();
    engine.step(0.01f);
    engine.step(0.01f);
    EXPECT_TRUE(ref) << "kept object still alive";
    EXPECT_FALSE(doomed) << "the old scene's objects are gone";
    EXPECT_EQ(only(journal, "keeper.update").size(), 2u) << "it went on running through the load";
    EXPECT_TRUE(only(journal, "keeper.disable").empty());
    EXPECT_EQ(engine.activeScene().find("keeper"), nullptr) << "it lives outside the loaded scene";
}

TEST_F(SceneLoads, UnknownScenesAreRefusedWithAWarning) {
    engine::LogCapture log;
    EXPECT_FALSE(engine.scenes().loadScene("nowhere"));
    EXPECT_FALSE(engine.scenes().loadScene(7));
    EXPECT_FALSE(engine.scenes().loadScene(-1));
    // One warning for each refusal: the unknown name, 7, which is past the two registered scenes,
    // and -1.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 3);
    EXPECT_EQ(engine.scenes().buildIndexOf("second"), 1);
    EXPECT_EQ(engine.scenes().buildIndexOf("nowhere"), -1);
}

TEST_F(SceneLoads, ReloadingTheSameSceneBuildsItAfresh) {
    engine.scenes().loadScene("second");
    engine.step(0.01f);
    engine::Ref<GameObject> before = engine.activeScene().find("second-object");
    // The active index is 1 here, so the scene is asked to replace itself.
    engine.scenes().loadScene(engine.scenes().activeBuildIndex());
    engine.step(0.01f);
    EXPECT_FALSE(before);
    EXPECT_NE(engine.activeScene().find("second-object"), nullptr);
}

TEST_F(SceneLoads, AnObjectKeptWhileItsSceneIsBuiltStillGetsItsHooks) {
    engine.scenes().addScene("keeping", [this](Scene& s) {
        GameObject& keeper = s.createObject("keeper");
        keeper.addComponent<HookRecorder>(journal, "keeper");
        // Called while the builder is still running, so keeper leaves the scene before its first
        // hook.
        s.engine().scenes().keepAcrossLoads(keeper);
    });
    engine.scenes().loadScene("keeping");
    engine.step(0.01f);
    EXPECT_THAT(only(journal, "keeper."), ElementsAre("keeper.create", "keeper.enable", "keeper.start", "keeper.update",
                                                     "keeper.late"));
    EXPECT_NE(engine.scenes().persistent().find("keeper"), nullptr);
}
