/*
 * Drives an animator through a small state machine and checks which state it is in after an exact
 * number of frames. The controller holds clips, parameters, states and transitions; the animator
 * takes it in SetUp(), and tests then set triggers or booleans and step the engine, which is when
 * transitions are taken. A trigger is used up by its transition, while a boolean stays set until
 * it is changed. Clip events travel from the figure to a listener on the parent object. The last
 * test covers the controller's own checks while it is being built.
 */
#include "TinyFigure.h"

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/FigureBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;

namespace {

constexpr float animatorFrame = 1.0f / 60.0f;

class DeathListener : public engine::Behaviour {
public:
    // The event in the clip finds the method by this text, so the name has to match the clip's
    // event exactly.
    static void declareMessages(engine::Messages<DeathListener>& m) { m.on("Reached", &DeathListener::reached); }
    void reached() { ++calls; }
    int calls = 0;
};

// idle (swing, looping) --go--> reach (one-shot) --end--> idle; idle <--nodding / !nodding--> nod;
// from any state: "hit" restarts reach, "stunned" (a boolean alone) goes to nod.
std::shared_ptr<const AnimatorController> machine() {
    auto m = std::make_shared<AnimatorController>(engine::testing::tinyClips());
    // Parameters and states come first, because addTransition() throws on a state or condition it
    // does not know yet.
    m->addTrigger("go");
    m->addTrigger("hit");
    m->addBool("nodding");
    m->addBool("stunned");
    m->addState("idle", "swing");
    m->addState("reach", "reach");
    m->addState("nod", "nod", 2.0f);
    // The flag after the conditions makes a transition wait for the end of the clip, and the last
    // number is the fade in seconds. Only reach to idle has the flag set, and it needs no
    // condition.
    m->addTransition("any", "reach", {"hit"}, false, 0.1f);
    m->addTransition("any", "nod", {"stunned"}, false, 0.2f);
    m->addTransition("idle", "reach", {"go"}, false, 0.2f);
    m->addTransition("reach", "idle", {}, true, 0.2f);
    m->addTransition("idle", "nod", {"nodding"}, false, 0.3f);
    m->addTransition("nod", "idle", {"!nodding"}, false, 0.3f);
    return m;
}

class StateMachine : public ::testing::Test {
protected:
    engine::Engine engine;
    // These members are initialised in the order written: the figure is built as a child of the
    // enemy and the animator is added to the figure, so the order must stay.
    GameObject& enemy = engine.createObject("Enemy");
    DeathListener& listener = enemy.addComponent<DeathListener>();
    GameObject& figure = engine::FigureBuilder::build(engine.activeScene(), engine::testing::tinyFigure(), "Figure", &enemy);
    Animator& animator = figure.addComponent<Animator>();

    void SetUp() override { animator.setController(machine()); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.step(animatorFrame);
    }
};

TEST_F(StateMachine, ATriggerTakesItsTransitionOnceAndTheClipsEndLeadsBack) {
    run(5);
    EXPECT_EQ(animator.currentState(), "idle");
    animator.setTrigger("go");
    run(1);
    EXPECT_EQ(animator.currentState(), "reach");
    EXPECT_FALSE(animator.isTriggerSet("go")) << "consumed by the transition";
    EXPECT_TRUE(animator.isInTransition());
    run(12);  // 0.2 s: the fade is over
    EXPECT_FALSE(animator.isInTransition());
    // 1 + 12 + 20 = 33 frames are 0.55 s, just past the 30 frames that the 0.5 s clip lasts.
    run(20);  // reach (0.5 s) has ended and been left
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_EQ(listener.calls, 1) << "reach's end event reached the enemy";
    run(60);
    EXPECT_EQ(animator.currentState(), "idle") << "the trigger was used up";
}

TEST_F(StateMachine, ABooleanHoldsAStateWithoutRestartingIt) {
    animator.setBool("nodding", true);
    run(1);
    EXPECT_EQ(animator.currentState(), "nod");
    run(20);
    // The state plays at speed 2: 21 frames in, its clip is 0.7 s along, not restarted each frame.
    EXPECT_NEAR(animator.stateTime(), 0.7f, 0.02f);
    animator.setBool("nodding", false);
    run(1);
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_FALSE(animator.getBool("nodding"));
}

TEST_F(StateMachine, AnyStateComesFirstAndOnlyATriggerReentersAState) {
    animator.setBool("nodding", true);
    // Both parameters are set before the same frame: nodding alone would lead from idle to nod, so
    // ending in reach shows which transition was tried first.
    animator.setTrigger("hit");
    run(1);
    EXPECT_EQ(animator.currentState(), "reach") << "the any-state transition won over idle's own";
    run(10);
    animator.setTrigger("hit");
    run(1);
    EXPECT_EQ(animator.currentState(), "reach");
    // One frame is about 0.0167 s, so anything under 0.02 means that the state was entered anew in
    // the frame just run; without a restart it would be some eleven frames along.
    EXPECT_LT(animator.stateTime(), 0.02f) << "a hit on a hit starts the reaction again";

    animator.setBool("stunned", true);
    run(1);
    EXPECT_EQ(animator.currentState(), "nod");
    run(20);
    // 21 frames at speed 2 make 0.7 s. If the boolean re-entered the state each frame, the time
    // would stay near a single frame's worth.
    EXPECT_GT(animator.stateTime(), 0.6f) << "the boolean alone does not restart the state every frame";
}

TEST_F(StateMachine, ATriggerWaitsForATransitionThatNamesItUnlessReset) {
    animator.setBool("nodding", true);
    run(1);
    animator.setTrigger("go");  // nod has no transition on "go"
    run(10);
    EXPECT_TRUE(animator.isTriggerSet("go"));
    animator.setBool("nodding", false);
    run(1);
    EXPECT_EQ(animator.currentState(), "idle");
    // A second frame is needed: the one before took the transition from nod to idle, and the
    // trigger kept from earlier is taken from idle in the next.
    run(1);
    EXPECT_EQ(animator.currentState(), "reach") << "the waiting trigger is taken in idle";

    animator.play("idle");
    animator.setTrigger("go");
    // Set and reset happen with no frame between them, so no transition gets to see the trigger.
    animator.resetTrigger("go");
    run(5);
    EXPECT_EQ(animator.currentState(), "idle");
}

TEST_F(StateMachine, TheEndOfALoopingStateIsTheEndOfAPass) {
    auto m = std::make_shared<AnimatorController>(engine::testing::tinyClips());
    m->addState("idle", "swing");
    m->addState("reach", "reach");
    m->addTransition("idle", "reach", {}, true, 0);
    // Replaces the machine from SetUp() with one that has no parameters, just a transition that
    // waits for the end of a looping clip.
    animator.setController(m);
    // 59 frames are 0.98 s and 62 are 1.03 s, so the first pass of the swing clip has to end
    // between the two checks.
    run(59);
    EXPECT_EQ(animator.currentState(), "idle");
    run(3);
    EXPECT_EQ(animator.currentState(), "reach");
}

TEST_F(StateMachine, NamesItDoesNotDeclareAreReportedAndIgnored) {
    // Has to exist before the calls below so that it catches their warnings, one for each of the
    // three.
    engine::LogCapture log;
    animator.setTrigger("jump");
    animator.setBool("go", true);  // a trigger, not a boolean
    animator.crossFade("dance");
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 3);
    run(2);
    EXPECT_EQ(animator.currentState(), "idle");
}

TEST(AnimatorControllerData, RefusesWhatCouldNotRun) {
    AnimatorController m(engine::testing::tinyClips());
    m.addTrigger("go");
    m.addBool("ready");
    m.addState("idle", "swing");
    EXPECT_THROW(m.addState("spin", "spin"), std::invalid_argument) << "no such clip";
    EXPECT_THROW(m.addState("idle", "nod"), std::invalid_argument) << "taken";
    // "any" stands for every state as the source of a transition, so no state may take that name.
    EXPECT_THROW(m.addState("any", "nod"), std::invalid_argument);
    // Triggers and booleans share one set of names, which is why "ready" is refused although it
    // was declared as the other kind.
    EXPECT_THROW(m.addTrigger("ready"), std::invalid_argument);
    EXPECT_THROW(m.addTransition("idle", "away", {"go"}), std::invalid_argument);
    EXPECT_THROW(m.addTransition("idle", "idle", {"!go"}), std::invalid_argument) << "a trigger cannot be negated";
    EXPECT_THROW(m.addTransition("idle", "idle", {"unknown"}), std::invalid_argument);
    EXPECT_THROW(m.addTransition("any", "idle", {}), std::invalid_argument) << "nothing to wait for";
    // The first state added is the start state, and the refused additions above have not changed
    // that.
    EXPECT_EQ(m.startState(), 0);
}

} // namespace
