/*
 * Checks activities, which are on/off states with conditions that may refuse a change and
 * listeners that hear it, and the player's event handler that offers them along with messages.
 * Every piece of wiring is added with an owning component, and that owner decides how long it
 * lasts: unregistering or destroying the component drops it. The tests start and stop activities,
 * then compare what was heard and what the try calls returned.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/Activity.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/PlayerEventListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Engine;
using engine::GameObject;
using engine::fps::Activity;
using engine::fps::PlayerEventHandler;

namespace {
// Writes down what it hears, and refuses while told to.
class Listener : public engine::Behaviour, public engine::fps::PlayerEventListener {
public:
    std::vector<std::string> heard;
    bool refuse = false;

    // Runs on registration and wires everything with this object as owner, which is how the
    // handler can later find and drop it all.
    void onRegistered(PlayerEventHandler& e) override {
        // The flag is read at each attempt, so a test can change it after registering.
        e.Crouch.addStartCondition(*this, [this] { return !refuse; });
        e.Crouch.addStartListener(*this, [this] { heard.push_back("crouch"); });
        e.Crouch.addStopListener(*this, [this] { heard.push_back("stand"); });
        // std::to_string writes six decimals, so 0.5 is heard as "impact 0.500000".
        e.HeadImpact.connect(*this, [this](float f) { heard.push_back("impact " + std::to_string(f)); });
    }
};
} // namespace

TEST(FpsActivity, StartsAndStopsOnceAndKeepsTheArgumentOfTheLastStart) {
    Engine engine;
    auto& owner = engine.createObject("o").addComponent<engine::Behaviour>();
    Activity a("SetWeapon");
    std::vector<int> started;
    // Reads the argument from inside the listener, which shows that it is set before the listeners
    // run.
    a.addStartListener(owner, [&] { started.push_back(a.argument()); });
    int stops = 0;
    a.addStopListener(owner, [&] { ++stops; });

    EXPECT_FALSE(a.tryStop()) << "not running";
    EXPECT_TRUE(a.tryStart(2));
    EXPECT_FALSE(a.tryStart(3)) << "already running";
    EXPECT_EQ(a.argument(), 2);
    EXPECT_TRUE(a.tryStop());
    EXPECT_FALSE(a.active());
    EXPECT_TRUE(a.tryStart(3));
    // The refused start with 3 left no trace; the 3 recorded here comes from the start after the
    // stop.
    EXPECT_EQ(started, (std::vector<int>{2, 3}));
    EXPECT_EQ(stops, 1);
}

TEST(FpsActivity, ConditionsRefuseWithoutRunningListenersAndSeeTheAskedArgument) {
    Engine engine;
    auto& owner = engine.createObject("o").addComponent<engine::Behaviour>();
    Activity a;
    // The condition receives the number asked for, while argument() still holds the old one.
    a.addStartCondition(owner, [](int slot) { return slot >= 1 && slot <= 3; });
    bool holdOn = true;
    a.addStopCondition(owner, [&] { return !holdOn; });
    int starts = 0;
    a.addStartListener(owner, [&] { ++starts; });

    // 4 and 0 lie just outside both ends of the accepted range 1 to 3.
    EXPECT_FALSE(a.tryStart(4));
    EXPECT_FALSE(a.tryStart(0));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(a.argument(), 0) << "a refused start leaves the argument";
    EXPECT_TRUE(a.tryStart(1));
    EXPECT_FALSE(a.tryStop()) << "the stop condition holds it";
    EXPECT_TRUE(a.active());
    holdOn = false;
    EXPECT_TRUE(a.tryStop());
}

TEST(FpsActivity, DropsTheWiringOfADestroyedComponent) {
    Engine engine;
    GameObject& o = engine.createObject("o");
    auto& gone = o.addComponent<engine::Behaviour>();
    auto& stays = engine.createObject("p").addComponent<engine::Behaviour>();
    Activity a;
    int goneCalls = 0;
    int staysCalls = 0;
    // The condition and the listener below share one counter. The refused start runs the condition
    // once and the listener not at all, so any later call on the dead component would raise the
    // count above 1.
    a.addStartCondition(gone, [&] {
        ++goneCalls;
        return false;
    });
    a.addStartListener(gone, [&] { ++goneCalls; });
    a.addStartListener(stays, [&] { ++staysCalls; });
    EXPECT_FALSE(a.tryStart());

    engine.destroy(o);
    // A step lets the destruction take effect before the activity is tried again.
    engine.step(1.0f / 60);
    EXPECT_TRUE(a.tryStart()) << "the dead component's condition no longer refuses";
    EXPECT_EQ(goneCalls, 1) << "and its listener is not called";
    EXPECT_EQ(staysCalls, 1);
    // The dead listener is gone from the count, not merely skipped.
    EXPECT_EQ(a.listenerCount(), 1u);
}

TEST(FpsActivity, AListenerMayStopItOrAddListenersWhileItStarts) {
    Engine engine;
    auto& owner = engine.createObject("o").addComponent<engine::Behaviour>();
    Activity a;
    int late = 0;
    // Changes the listener list and the state while the start is still calling listeners. The
    // start must cope with both, and it still counts as successful though the activity is off
    // again afterwards.
    a.addStartListener(owner, [&] {
        a.addStartListener(owner, [&] { ++late; });
        a.tryStop();
    });
    EXPECT_TRUE(a.tryStart());
    EXPECT_FALSE(a.active());
    EXPECT_EQ(late, 0) << "added during the start: hears the next one";
    a.tryStart();
    // The second start hears the listener added by the first; the one added during this start
    // waits in turn, so the count is 1 and not 2.
    EXPECT_EQ(late, 1);
}

TEST(FpsPlayerEvents, RegisteringWiresAListenerAndUnregisteringDropsAllItWired) {
    Engine engine;
    GameObject& player = engine.createObject("Player");
    auto& events = player.addComponent<PlayerEventHandler>();
    auto& listener = engine.createObject("Hud", &player).addComponent<Listener>();

    events.registerListener(listener);
    // Wiring twice would double every entry in the list compared below.
    events.registerListener(listener);  // once only
    events.Crouch.tryStart();
    events.Crouch.tryStop();
    events.HeadImpact.send(0.5f);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"crouch", "stand", "impact 0.500000"}));

    listener.refuse = true;
    EXPECT_FALSE(events.Crouch.tryStart());
    events.unregisterListener(listener);
    EXPECT_FALSE(events.isRegistered(listener));
    EXPECT_TRUE(events.Crouch.tryStart()) << "its condition went with it";
    events.HeadImpact.send(1.0f);
    // The start and the impact after unregistering added nothing to the three entries.
    EXPECT_EQ(listener.heard.size(), 3u);

    // Crouch is still running, and a running activity refuses to start again.
    events.Crouch.tryStop();
    // Registering brings the start condition back, so it has to agree before the last start.
    listener.refuse = false;
    events.registerListener(listener);
    events.Crouch.tryStart();
    EXPECT_EQ(listener.heard.back(), "crouch") << "registering again wires it afresh";
}

TEST(FpsPlayerEvents, AMessageIsSafeAfterItsListenerIsDestroyed) {
    Engine engine;
    GameObject& player = engine.createObject("Player");
    auto& events = player.addComponent<PlayerEventHandler>();
    GameObject& hud = engine.createObject("Hud", &player);
    events.registerListener(hud.addComponent<Listener>());
    // Destroyed without unregistering. The wired functions capture the listener, so calling one
    // now would reach a dead object.
    engine.destroy(hud);
    engine.step(1.0f / 60);
    events.HeadImpact.send(0.5f);
    events.Crouch.tryStart();
    EXPECT_EQ(events.listenerCount(), 0u);
    EXPECT_EQ(events.HeadImpact.connectionCount(), 0u);
}

TEST(FpsPlayerEvents, ACopiedPlayerIsWiredToItsOwnComponents) {
    Engine engine;
    GameObject& player = engine.createObject("Player");
    auto& events = player.addComponent<PlayerEventHandler>();
    auto& listener = player.addComponent<Listener>();
    events.registerListener(listener);
    // Leaves Crouch running, so there is a state for the copy to take over.
    events.Crouch.tryStart();

    GameObject& copy = engine.instantiate(player);
    auto& copiedEvents = *copy.getComponent<PlayerEventHandler>();
    auto& copiedListener = *copy.getComponent<Listener>();
    EXPECT_TRUE(copiedEvents.Crouch.active()) << "the state is copied";
    // The copy takes the state but not the registration; its own listener has to be registered
    // separately.
    EXPECT_FALSE(copiedEvents.isRegistered(listener));
    copiedEvents.registerListener(copiedListener);
    // Succeeds because the copied activity is already running, although the copy has not been
    // started itself.
    copiedEvents.Crouch.tryStop();
    EXPECT_EQ(copiedListener.heard.back(), "stand");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"crouch"})) << "the original hears only its own handler";
}
