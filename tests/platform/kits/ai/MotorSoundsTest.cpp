/*
 * Checks which sounds an enemy makes while it walks, fights and is hurt, and how loud they are at
 * a distance. The tests never ask for a sound: they move the player, add a route or deal damage,
 * step the engine, and count by clip name the one-shots that MotorSounds left on the enemy's
 * AudioSource. The listener hangs on the player, so moving the player changes both what the enemy
 * sees and how far off it is heard.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/DistanceFade.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/ai/CharacterHealth.h"
#include "platform/kits/ai/Motor.h"
#include "platform/kits/ai/MotorSounds.h"
#include "platform/kits/ai/WaypointList.h"
#include "platform/kits/ai/Waypoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

using engine::GameObject;
using engine::Vec3;
using engine::ai::MotorSounds;

namespace {

constexpr float motorSoundsFrame = 1.0f / 60.0f;

// An enemy with its motor, health and sounds, and a listening camera on the player. The clips
// are long, so every sound started during a test is still among the source's one-shots.
class AiMotorSounds : public testing::Test {
protected:
    // Members are initialised in the order they are declared: the engine has to come before the
    // objects made in it, and the enemy before its components.
    engine::Engine engine{7};
    GameObject& player = engine.createObject("Player");
    GameObject& enemy = engine.createObject("Enemy");
    engine::ai::CharacterHealth& health = enemy.addComponent<engine::ai::CharacterHealth>();
    engine::ai::Motor& motor = enemy.addComponent<engine::ai::Motor>();
    engine::AudioSource& source = enemy.addComponent<engine::AudioSource>();
    MotorSounds& sounds = enemy.addComponent<MotorSounds>();

    void SetUp() override {
        player.setTag("Player");
        player.transform().setPosition({0, 0, -10});  // behind it, unseen but in earshot
        // The ear is a child of the player, so tests that reposition the player move the listening
        // camera with it.
        GameObject& ear = engine.createObject("Ear", &player);
        ear.setTag("MainCamera");
        ear.addComponent<engine::Camera>();
        motor.fireInterval = 0.5f;
        for (const char* n : {"step a", "step b"}) {
            sounds.footsteps.push_back(engine::AudioClip::named(n, 60));
        }
        sounds.shouts = {engine::AudioClip::named("shout", 60)};
        sounds.grunts = {engine::AudioClip::named("grunt", 60)};
        sounds.shot = engine::AudioClip::named("shot", 60);
    }
    void run(float seconds) {
        // Adding a half before the cast rounds to the nearest frame, so 0.1 s is 6 steps even if
        // the division gives 5.9999.
        for (int i = 0; i < static_cast<int>(seconds / motorSoundsFrame + 0.5f); ++i) {
            engine.step(motorSoundsFrame);
        }
    }
    // Returns a fresh map, which tests may keep as a snapshot and compare later. A clip that never
    // played has no entry, so at() throws for it.
    std::map<std::string, int> heard() const {
        std::map<std::string, int> n;
        for (const auto& s : source.oneShots()) {
            ++n[s.clip->name];
        }
        return n;
    }
    float loudest(const std::string& name) const {
        float v = 0;
        for (const auto& s : source.oneShots()) {
            v = s.clip->name == name ? std::max(v, s.volumeScale) : v;
        }
        return v;
    }
};

} // namespace

TEST_F(AiMotorSounds, StepsOncePerStrideInTurnWhileWalkingAndNotStandingStill) {
    GameObject& route = engine.createObject("Route");
    engine.createObject("Point", &route).transform().setPosition({0, 0, 4});
    enemy.addComponent<engine::ai::Waypoints>().list = &route.addComponent<engine::ai::WaypointList>();
    // The walk covers 4 - 0.4 = 3.6 m, about 4.5 strides, and takes 3.6 / 1.5 = 2.4 s. The range
    // of 3 to 6 steps leaves room for how the first and last stride are counted.
    run(3.0f);  // 1.5 m/s: the 4 m to the point, less the last 0.4 m, at 0.8 m a stride
    const auto n = heard();
    const int steps = n.count("step a") ? n.at("step a") + n.at("step b") : 0;
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, 6);
    EXPECT_LE(std::abs(n.at("step a") - n.at("step b")), 1) << "the takes alternate";
    EXPECT_EQ(n.count("shout"), 0u);
    run(2.0f);
    // Compares the whole map, so any new sound fails the test, not just a footstep.
    EXPECT_EQ(heard(), n) << "standing at its only waypoint it makes no steps";
}

TEST_F(AiMotorSounds, ShoutsOnceOnFirstSightThenEveryShotIsHeard) {
    player.transform().setPosition({0, 0, 10});
    // With 0.5 s between shots, shots at 0, 0.5, 1, 1.5 and 2 s fit into 2.2 s. Asking for at
    // least four leaves room for a late start.
    run(2.2f);
    ASSERT_EQ(motor.state(), engine::ai::Motor::State::Engage);
    const auto n = heard();
    EXPECT_EQ(n.at("shout"), 1);
    EXPECT_EQ(n.at("shot"), motor.shotsFired());
    EXPECT_GE(motor.shotsFired(), 4);
}

TEST_F(AiMotorSounds, GruntsForAHitItSurvivesAndFallsSilentWhenDead) {
    run(motorSoundsFrame);
    health.Deal(10);
    run(0.1f);
    // Indexing gives 0 for a missing name, so a grunt that never came fails the comparison and
    // does not throw.
    EXPECT_EQ(heard()["grunt"], 1);
    health.Deal(1000);
    run(0.1f);
    const auto atDeath = heard();
    EXPECT_EQ(atDeath.at("grunt"), 1) << "the killing hit is the death cry's, not a grunt";
    // Puts the player in plain view, where a living enemy would shout and shoot, so the silence
    // can only come from its death.
    player.transform().setPosition({0, 0, 10});
    run(2.0f);
    EXPECT_EQ(heard(), atDeath) << "the dead neither see, shoot nor step";
}

TEST_F(AiMotorSounds, FarEnemiesAreQuieterAndTheFarthestAreNotHeard) {
    // Standing at the player's flank, in range: it engages, shouts and shoots.
    const float distances[] = {1.0f, 10.0f, 20.0f};
    // Starts above the largest volume expected, so the first and nearest enemy passes the
    // comparison.
    float last = 2.0f;
    for (float d : distances) {
        SCOPED_TRACE(d);
        GameObject& other = engine.createObject("Other");
        other.transform().setPosition({0, 0, -10 + d});
        // Turned round to look along -z, because the player stands at z = -10 and each of these
        // enemies is placed d metres in front of him.
        other.transform().setRotation(engine::Quat::euler(0, 180, 0));
        other.addComponent<engine::ai::CharacterHealth>();
        other.addComponent<engine::ai::Motor>();
        auto& ears = other.addComponent<engine::AudioSource>();
        // This enemy is given a shot but no shouts, and its first one-shot is read below as the
        // shot.
        other.addComponent<MotorSounds>().shot = sounds.shot;
        run(0.2f);
        ASSERT_FALSE(ears.oneShots().empty());
        const float volume = ears.oneShots().front().volumeScale;
        EXPECT_NEAR(volume, sounds.shotVolume * engine::DistanceFade::gain(d), 1e-4f);
        EXPECT_LT(volume, last);
        last = volume;
        // Removes this enemy before the next is created. The volume was copied out beforehand, as
        // the source goes away with its object.
        engine.destroy(other);
        run(motorSoundsFrame);
    }
    EXPECT_FLOAT_EQ(engine::DistanceFade::gain(engine::DistanceFade::silentDistance + 1), 0.0f);
    EXPECT_FLOAT_EQ(engine::DistanceFade::gain(0.0f), 1.0f);
}
