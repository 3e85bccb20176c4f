/*
 * Checks how the player's damage handler turns hits, heals, falls and named messages into lost
 * health, a delayed or instant death, and a reset. GameDamageHandler stands in for a game's
 * subclass: it counts the calls that reach its overrides and passes each on to the base. The tests
 * read the handler's own health and also the copy and Dead state kept in the event handler, since
 * the two must agree. Time moves only through run(), which pending deaths depend on.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/PlayerDamageHandler.h"
#include "platform/kits/fps/PlayerEventHandler.h"

#include <gtest/gtest.h>

#include <vector>

using engine::GameObject;
using engine::fps::DamageInfo;
using engine::fps::PlayerDamageHandler;
using engine::fps::PlayerEventHandler;

namespace {
constexpr float playerDamageFrame = 1.0f / 60;

// A game's handler: adds to both hits and to the death, and calls the base.
class GameDamageHandler : public PlayerDamageHandler {
public:
    std::vector<float> amounts;
    int records = 0;
    int deaths = 0;

    void Damage(float amount) override {
        amounts.push_back(amount);
        PlayerDamageHandler::Damage(amount);
    }
    // Reached directly by a record hit and, through the base, by an amount hit, so one amount hit
    // adds to both amounts and records.
    void Damage(const DamageInfo& damage) override {
        ++records;
        PlayerDamageHandler::Damage(damage);
    }
    void Die() override {
        ++deaths;
        PlayerDamageHandler::Die();
    }
};

class FpsPlayerDamage : public testing::Test {
protected:
    engine::Engine engine;
    GameObject& player = engine.createObject("Player");
    PlayerEventHandler& events = player.addComponent<PlayerEventHandler>();
    GameDamageHandler& health = player.addComponent<GameDamageHandler>();

    void run(float seconds) {
        // Rounds to the nearest whole frame: 0.99 s is 59.4 frames and gives 59, 1.02 s is 61.2
        // and gives 61.
        for (int i = 0; i < static_cast<int>(seconds / playerDamageFrame + 0.5f); ++i) {
            engine.step(playerDamageFrame);
        }
    }
};
} // namespace

TEST_F(FpsPlayerDamage, RecordHitTakesHealthCapsItAtTheMaximumAndRemembersTheSource) {
    GameObject& enemy = engine.createObject("Enemy");
    health.Damage(DamageInfo{30, &enemy, &enemy, engine::fps::DamageType::Bullet});
    EXPECT_FLOAT_EQ(health.CurrentHealth, 70);
    EXPECT_FLOAT_EQ(events.health, 70) << "the event handler's value follows";
    EXPECT_EQ(health.lastSource(), &enemy);

    health.Damage(-50);  // a heal cannot go past the maximum
    EXPECT_FLOAT_EQ(health.CurrentHealth, 100);
    EXPECT_EQ(health.lastSource(), nullptr) << "an amount has no source";
    EXPECT_FALSE(events.Dead.active());
}

TEST_F(FpsPlayerDamage, DiesAfterARandomDelayBetweenTheDeathDelays) {
    health.MinDeathDelay = 1;
    health.MaxDeathDelay = 2;
    health.Damage(150);
    // Health is not held at zero: 100 - 150 is kept as -50 while the death is pending.
    EXPECT_FLOAT_EQ(health.CurrentHealth, -50);
    EXPECT_TRUE(health.deathPending());
    run(0.99f);
    EXPECT_EQ(health.deaths, 0) << "not before the shorter delay";
    // 59 frames have passed and 61 more make 120, exactly the 2 s maximum, so any delay picked
    // from the range has run out.
    run(1.02f);
    EXPECT_EQ(health.deaths, 1) << "by the longer one";
    EXPECT_TRUE(events.Dead.active());
    EXPECT_TRUE(events.dead);

    health.Damage(10);
    EXPECT_FLOAT_EQ(health.CurrentHealth, -50) << "hits on the dead change nothing";
    run(3);
    EXPECT_EQ(health.deaths, 1) << "and start no second death";
}

TEST_F(FpsPlayerDamage, InstaKillDiesAtOnceAndStopsWhatThePlayerWasDoing) {
    health.InstaKill = true;
    // With a 5 s delay and no frame stepped, a death counted right after the hit can only come
    // from InstaKill. The hit takes exactly 100, so reaching zero is enough to die.
    health.MinDeathDelay = health.MaxDeathDelay = 5;
    events.Attack.tryStart();
    events.Zoom.tryStart();
    health.Damage(100);
    EXPECT_EQ(health.deaths, 1);
    EXPECT_TRUE(events.Dead.active());
    EXPECT_FALSE(events.Attack.active());
    EXPECT_FALSE(events.Zoom.active());
}

TEST_F(FpsPlayerDamage, ResetRestoresHealthAndLifeAndCancelsAPendingDeath) {
    health.MinDeathDelay = health.MaxDeathDelay = 1;
    health.Damage(100);
    health.Reset();
    // Twice the fixed 1 s delay, so a death that was merely postponed a little would still show
    // up.
    run(2);
    EXPECT_EQ(health.deaths, 0);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 100);

    // The first half cancelled a death before it happened; this half undoes one that has taken
    // place.
    health.InstaKill = true;
    health.Damage(100);
    ASSERT_TRUE(events.dead);
    health.Reset();
    EXPECT_FALSE(events.Dead.active());
    EXPECT_FALSE(events.dead);
    EXPECT_FLOAT_EQ(events.health, 100);
    health.Damage(40);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 60) << "alive again, it takes hits";
}

TEST_F(FpsPlayerDamage, TheNamedMessageReachesTheGamesAmountHitThenItsRecordHit) {
    GameObject& hand = engine.createObject("Hand", &player);
    // Sent from a child, the message climbs to the player, and the int 12 arrives as a float.
    // Together the two hits leave 100 - 12 - 3.5 = 84.5.
    hand.sendMessageUpwards("Damage", 12);  // enemies send ints and floats alike
    player.sendMessage("Damage", 3.5f);
    EXPECT_EQ(health.amounts, (std::vector<float>{12, 3.5f}));
    EXPECT_EQ(health.records, 2) << "the amount hit goes through the record hit";
    EXPECT_FLOAT_EQ(health.CurrentHealth, 84.5f);
}

TEST_F(FpsPlayerDamage, AHardLandingHurtsAndAnEasyOneDoesNot) {
    events.FallImpact.send(10);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 100);
    events.FallImpact.send(17);
    // A speed of 17 costs two units of FallDamagePerSpeed, which fits a harmless limit of 15 with
    // only the excess charged.
    EXPECT_FLOAT_EQ(health.CurrentHealth, 100 - 2 * health.FallDamagePerSpeed);
}
