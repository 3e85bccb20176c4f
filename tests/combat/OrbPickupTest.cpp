/*
 * Drops named bodies through the player's trigger and checks which ones the pickup handler takes
 * as orbs. The fixture builds a player with an audio source, a sphere trigger, the handler and a
 * log of entries, then steps the engine so that contacts arise from real falling. Collected orbs
 * show up as a raised static counter, destroyed objects, started sounds and debug lines. The rest
 * must enter the trigger and survive.
 */
#include "combat/PlayerComponentHandlerScript.h"
#include "missions/Vantrel_GameScoreManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// What entered the player's trigger, so a test knows an ignored body really went through it.
class EntryLog : public engine::Behaviour {
public:
    std::vector<std::string> names;
    void onTriggerEnter(const engine::Contact& c) override { names.push_back(c.other ? c.other->name() : "?"); }
};

class OrbPickup : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::GameObject& player = engine.createObject("Player");
    engine::AudioSource& source = player.addComponent<engine::AudioSource>();
    // Initialised in declaration order: makePickup() uses player and source, so both must stay
    // declared above this line.
    PlayerComponentHandlerScript& pickup = makePickup();
    EntryLog& entries = player.addComponent<EntryLog>();
    engine::ClipRef chime = engine::AudioClip::named("OrbCollect");

    PlayerComponentHandlerScript& makePickup() {
        auto& trigger = player.addComponent<engine::SphereCollider>(1.5f);
        trigger.setTrigger(true);
        auto& p = player.addComponent<PlayerComponentHandlerScript>();
        p.ASSSS = &source;
        return p;
    }

    // A small body dropped into the trigger from above.
    engine::GameObject& drop(const std::string& name, float x) {
        // With its centre at y 3 and a radius of 0.2, the body starts clear of the 1.5 trigger
        // around the player and enters it only during run().
        engine::GameObject& o = engine.createObject(name);
        o.transform().setPosition({x, 3, 0});
        o.addComponent<engine::Rigidbody>();
        o.addComponent<engine::SphereCollider>(0.2f);
        return o;
    }

    void run(float seconds) {
        // The cast truncates, so a quotient a hair under a whole number runs one step less.
        for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
            engine.step(frame);
        }
    }
};

TEST_F(OrbPickup, BodiesNamedLikeAnOrbAreCollectedOnceEachAndOthersIgnored) {
    pickup.ColleckSound = chime;
    // The counter is static and outlives a test, so the checks compare with its value here, not
    // with zero.
    const int before = Vantrel_GameScoreManagerScript::OrbsCollected;
    engine::Ref<engine::GameObject> copied = &drop("EnemyOrb(Clone)", -0.6f);
    engine::Ref<engine::GameObject> prefixed = &drop("BlueEnemyOrb", 0.6f);
    // Two shapes entering together are still one orb.
    engine::GameObject& twoShapes = drop("EnemyOrb 2", 0);
    engine.createObject("Glow", &twoShapes).addComponent<engine::SphereCollider>(0.2f);
    engine::Ref<engine::GameObject> orbWithGlow = &twoShapes;
    engine::Ref<engine::GameObject> coin = &drop("Coin", 0.2f);
    engine::Ref<engine::GameObject> lowercase = &drop("enemyorb", -0.2f);

    engine::LogCapture log;
    run(1.5f);

    EXPECT_EQ(Vantrel_GameScoreManagerScript::OrbsCollected, before + 3);
    EXPECT_FALSE(copied);
    EXPECT_FALSE(prefixed);
    EXPECT_FALSE(orbWithGlow);
    // Without proof of entry, the survival of the coin and the lowercase body would say nothing
    // about the name check.
    ASSERT_EQ(std::count(entries.names.begin(), entries.names.end(), "Coin"), 1);
    ASSERT_EQ(std::count(entries.names.begin(), entries.names.end(), "enemyorb"), 1);
    EXPECT_TRUE(coin) << "other bodies pass through untouched";
    EXPECT_TRUE(lowercase) << "the name is matched exactly";
    EXPECT_EQ(source.timesStarted(), 3);
    EXPECT_EQ(source.lastStarted(), chime);
    for (int n = before + 1; n <= before + 3; ++n) {
        EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "Orbs Collected " + std::to_string(n)));
    }
    // Together with the loop, this rules out a fourth line, such as one for the glow's shape.
    EXPECT_EQ(log.count(engine::LogLevel::Debug), 3);
}

} // namespace
} // namespace vantrel
