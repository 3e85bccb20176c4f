/*
 * Checks how the player's damage handler answers its two kinds of hit. A hit by amount writes the
 * read-out, flashes the colour filter, shakes the view to a random side and then makes a record
 * hit without a source. A record hit shakes the view by the angle to its source, lowers the health
 * and reports a kill to the level manager. Further tests cover the handler while off, death and
 * reset, the colliders the controller ignores, and the time scale after death. Time moves only
 * through runFrames(), at 60 frames a second.
 */
#include "combat/PlayerDamageRig.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/kits/fps/TimeUtility.h"
#include "store/PrefKeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace vantrel::testing {
namespace {

class PlayerDamage : public PlayerDamageRig {
protected:
    // A source on the ground `degrees` to the right of where the view faces, 6 m away and well
    // above the eye, so only the horizontal angle can matter.
    GameObject& sourceAt(float degrees) {
        GameObject& s = engine.createObject("Shooter");
        // The view's yaw is added so that the angle counts from the current look: with the view at
        // 40, a source at 31 lies at 71 in the world.
        const Vec3 flat = engine::Quat::euler(0, view.yaw() + degrees, 0) * Vec3::forward();
        s.transform().setPosition(eye.transform().position() + flat * 6.0f + Vec3{0, 4, 0});
        return s;
    }
};

TEST_F(PlayerDamage, TheStoredBloodColourTintsTheFlash) {
    struct Case {
        std::optional<int> stored;
        Color tint;
    };
    // The unset case has to come first, because later cases write the key and nothing in the loop
    // clears it. No stored value acts like 0, and values outside 0 to 3 leave the filter's tint as
    // it was.
    const Case cases[] = {
        {std::nullopt, Color::red()},
        {0, Color::red()},
        {1, Color::blue()},
        {2, Color::green()},
        {3, Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
        {5, sceneTint},
        {-1, sceneTint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "never set");
        if (c.stored) {
            raw().setInt(PrefKeys::bloodColor, *c.stored);
        }
        // Back to grey each time, or the cases that expect an untouched tint would see the colour
        // of the case before.
        filter.tint = sceneTint;
        handler.Damage(1.0f);
        EXPECT_EQ(filter.tint, c.tint);
        EXPECT_TRUE(filter.enabled()) << "the flash is on";
        // 20 frames are 0.33 s, past the 0.3 s flash, so no switch-off is left pending for the
        // next case.
        runFrames(20);
        EXPECT_FALSE(filter.enabled());
    }
}

// Counted in frames, the hits fall at 0 and 12 and their switch-offs at 18 and 30. A second hit
// neither extends the first flash nor cancels its end.
TEST_F(PlayerDamage, EveryHitRunsItsOwnFlashOfThreeTenths) {
    handler.Damage(1.0f);
    runFrames(12);  // 0.2 s
    handler.Damage(1.0f);
    runFrames(5);
    EXPECT_TRUE(filter.enabled()) << "0.283 s";
    runFrames(1);
    EXPECT_FALSE(filter.enabled()) << "the first hit's flash ends at 0.3 s, whatever came after it";

    // Nothing to see, but the second flash still ends on its own schedule.
    runFrames(6);  // 0.4 s
    // The first switch-off has already turned the filter off, so it is turned on by hand to make
    // the second one visible.
    filter.setEnabled(true);
    runFrames(5);
    EXPECT_TRUE(filter.enabled()) << "0.483 s";
    runFrames(1);
    EXPECT_FALSE(filter.enabled()) << "the second hit's switch-off at 0.5 s";
}

TEST_F(PlayerDamage, TheReadOutShowsTheHealthFromBeforeTheHit) {
    // The text is written before the health is lowered, so it trails by one hit: 100 is shown
    // while 75 is left, then 75 while 62.5 is left.
    handler.Damage(25.0f);
    EXPECT_EQ(readOut.text, "100");
    EXPECT_FLOAT_EQ(handler.CurrentHealth, 75);
    handler.Damage(12.5f);
    EXPECT_EQ(readOut.text, "75");
    // The message carries an int, which arrives as a hit of 3: 62.5 - 3 = 59.5.
    player.sendMessage("Damage", 3);  // how enemy projectiles hit
    EXPECT_EQ(readOut.text, "62.5");
    EXPECT_FLOAT_EQ(handler.CurrentHealth, 59.5f);
    EXPECT_TRUE(filter.enabled()) << "the message takes the amount path, flash and all";
}

TEST_F(PlayerDamage, ARecordHitShakesTheViewByTheAngleToItsSource) {
    handler.MaxHealth = handler.CurrentHealth = 1000;
    // A yaw other than zero shows that the angle is taken from the view and not from the world's
    // forward axis.
    view.setLook(40, 0);
    // Sign: a source to the left (negative angle) shakes one way, to the right the other. Placing
    // a source puts float noise on its angle, so the 30 degree edge is tried a hair inside.
    constexpr float edge = 29.9999f;
    struct Case {
        float degrees;
        float weight;
        float side;
    };
    // Below 30 degrees the weight grows by 0.033 per degree, so 15 gives 0.495; beyond that it
    // stays at 1, even for sources behind the player.
    const Case cases[] = {
        {0, 0, -1},  {edge, 0.99f, -1}, {-edge, 0.99f, 1}, {31, 1, -1},
        {-31, 1, 1}, {15, 0.495f, -1},  {135, 1, -1},     {-170, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        GameObject& source = sourceAt(c.degrees);
        probe.impacts.clear();
        handler.Damage(hitFrom(&source, 10));
        EXPECT_NEAR(handler.m_DamageAngle, c.degrees, 1e-3);
        EXPECT_NEAR(handler.m_DamageAngleFactor, c.weight, 1e-4);
        // This holds at 0 degrees too: the shake is sent even though its weight makes it zero.
        ASSERT_EQ(probe.impacts.size(), 1u) << "one shake per record hit";
        // A hit of 10 at 15 degrees gives 10 × 0.02 × 0.495 = 0.099, negative because the source
        // is to the right.
        EXPECT_NEAR(probe.impacts[0], 10 * 0.02f * c.weight * c.side, 1e-5);
    }
    EXPECT_TRUE(probe.flashes.empty()) << "the record path sends no HUD flash";
    EXPECT_FALSE(filter.enabled()) << "and starts no colour flash";

    probe.impacts.clear();
    handler.Damage(hitFrom(nullptr, 10));
    EXPECT_TRUE(probe.impacts.empty()) << "no source, no shake";
}

TEST_F(PlayerDamage, AnAmountHitShakesToARandomSideFromTheEngineGenerator) {
    // Forty hits of 5 add up to 200, more than the usual 100, so the health is raised to keep the
    // player alive throughout.
    handler.MaxHealth = handler.CurrentHealth = 1000;
    engine.random().seed(42);
    // A twin generator with the same seed predicts each side. It stays in step only while a hit
    // takes exactly one draw from the engine's generator; a second draw would shift every later
    // expectation.
    engine::Random replay(42);
    int positive = 0;
    for (int i = 0; i < 40; ++i) {
        probe.impacts.clear();
        handler.Damage(5.0f);
        // 5 × 0.02 = 0.1, with no angle weight; a draw under 0.5 makes it positive.
        const float expected = replay.value() < 0.5f ? 0.1f : -0.1f;
        ASSERT_EQ(probe.impacts.size(), 1u) << "the amount's own record hit has no source to shake from";
        EXPECT_FLOAT_EQ(probe.impacts[0], expected) << "hit " << i;
        positive += probe.impacts[0] > 0 ? 1 : 0;
    }
    // Both sides must turn up, or a constant sign could pass unnoticed.
    EXPECT_GT(positive, 0);
    EXPECT_LT(positive, 40);
}

TEST_F(PlayerDamage, ALethalHitReportsTheKillAtOnceAndEveryLaterHitRepeatsOnlyThat) {
    // Equal bounds fix the random delay at 2 s, which is the 120 frames run below.
    handler.MinDeathDelay = handler.MaxDeathDelay = 2;
    handler.CurrentHealth = 5;
    // The hit takes exactly what is left, so reaching 0 already counts as lethal.
    handler.Damage(hitFrom(nullptr, 5));
    EXPECT_FLOAT_EQ(handler.CurrentHealth, 0);
    EXPECT_TRUE(killReported()) << "before the kit's death delay";
    EXPECT_FALSE(events.Dead.active());
    EXPECT_TRUE(events.gameplayInputAllowed);

    runFrames(120);
    EXPECT_TRUE(events.Dead.active()) << "the kit's death follows after its delay";
    EXPECT_FALSE(events.gameplayInputAllowed);

    GameObject& shooter = sourceAt(60);
    // Without this the report of the first kill would still stand and the next check would pass by
    // itself.
    rearm();
    handler.Damage(hitFrom(&shooter, 10));
    EXPECT_TRUE(killReported()) << "a record hit on the dead reports again";
    EXPECT_FLOAT_EQ(handler.CurrentHealth, 0) << "and changes no health";
    rearm();
    handler.Damage(10.0f);
    EXPECT_TRUE(killReported()) << "so does a hit by amount";
    EXPECT_FLOAT_EQ(handler.CurrentHealth, 0);
}

TEST_F(PlayerDamage, OffDutyTheAmountPathOnlyFlashesAndTheRecordPathDoesNothing) {
    // The handler's object switched off takes the camera with it, so that case flashes a filter
    // kept elsewhere (an overlay camera).
    GameObject& overlay = engine.createObject("OverlayCamera");
    engine::ColorFilter& overlayFilter = overlay.addComponent<engine::ColorFilter>();
    overlayFilter.setEnabled(false);

    struct Case {
        const char* name;
        bool objectOff;
    };
    for (const Case c : {Case{"disabled", false}, Case{"object inactive", true}}) {
        SCOPED_TRACE(c.name);
        engine::ColorFilter& flash = c.objectOff ? overlayFilter : filter;
        handler.effects = &flash;
        handler.CurrentHealth = 40;
        events.health = 40;
        if (c.objectOff) {
            player.setActive(false);
        } else {
            handler.setEnabled(false);
        }
        probe.impacts.clear();
        readOut.text.clear();

        handler.Damage(10.0f);
        EXPECT_TRUE(flash.enabled());
        EXPECT_EQ(readOut.text, "40");
        EXPECT_FLOAT_EQ(handler.CurrentHealth, 40);
        EXPECT_TRUE(probe.impacts.empty());

        // With no health left, a record hit on a working handler would report a kill, so silence
        // here shows that it returned before that check.
        handler.CurrentHealth = 0;
        // A marker value: the source at 90 degrees would overwrite it if the angle were worked
        // out.
        handler.m_DamageAngle = 7;
        handler.Damage(hitFrom(&sourceAt(90), 10));
        EXPECT_FALSE(killReported()) << "not even the kill check";
        EXPECT_FLOAT_EQ(handler.m_DamageAngle, 7);

        // 18 frames are the flash's 0.3 s.
        runFrames(18);
        EXPECT_FALSE(flash.enabled()) << "the flash still ends";
        // Both switches are restored whichever one the case used, so the next case starts with the
        // handler on duty.
        player.setActive(true);
        handler.setEnabled(true);
    }

    // Neither the handler nor the filter able to run the flash: better none than one stuck on.
    player.setActive(false);
    // This filter sits on the eye, under the player, so it is inactive together with the handler.
    handler.effects = &filter;
    handler.Damage(10.0f);
    EXPECT_FALSE(filter.enabled());
}

TEST_F(PlayerDamage, DeathTurnsGameplayInputOffAndResetTurnsItBackOn) {
    handler.InstaKill = true;
    // InstaKill skips the death delay, so the death is expected without running a frame.
    handler.Damage(hitFrom(nullptr, 150));
    ASSERT_TRUE(events.Dead.active());
    EXPECT_FALSE(events.gameplayInputAllowed);

    engine::BoxCollider& shield = hitBox("Shield", true);
    // The handler gathered its colliders when it was created. A box made later has to be listed by
    // hand before a refresh can find it.
    handler.Colliders.emplace_back(&shield);
    handler.Reset();
    EXPECT_FALSE(events.Dead.active());
    EXPECT_FLOAT_EQ(handler.CurrentHealth, 100);
    EXPECT_TRUE(events.gameplayInputAllowed);
    // The record hit sends no HUD flash, so the single entry comes from Reset().
    ASSERT_EQ(probe.flashes.size(), 1u);
    EXPECT_FALSE(probe.flashes[0].has_value()) << "the HUD flash is cleared";
    EXPECT_TRUE(world.isIgnoringCollision(controller, shield)) << "the colliders are refreshed";
}

TEST_F(PlayerDamage, ADeathThatComesWhileTheHandlerIsDisabledLeavesGameplayInputOn) {
    handler.MinDeathDelay = handler.MaxDeathDelay = 1;
    // The kill lands while the handler is still enabled; only the delayed death, 60 frames later,
    // falls in the time it is off.
    handler.Damage(hitFrom(nullptr, 100));
    handler.setEnabled(false);
    runFrames(61);
    ASSERT_TRUE(events.Dead.active()) << "the kit's death timer runs on";
    EXPECT_TRUE(events.gameplayInputAllowed);
}

TEST_F(PlayerDamage, TheControllerIgnoresThePlayersOwnEnabledColliders) {
    EXPECT_TRUE(world.isIgnoringCollision(controller, head)) << "on activation";
    EXPECT_FALSE(world.isIgnoringCollision(controller, arm)) << "its collider is off";

    // The arm needs no listing: it was there when the handler was created, and only its
    // switched-off collider kept it out of the first pass.
    arm.setEnabled(true);
    ASSERT_TRUE(events.Crouch.tryStart());
    EXPECT_TRUE(world.isIgnoringCollision(controller, arm)) << "crouching refreshes";

    engine::BoxCollider& knee = hitBox("Knee", true);
    handler.Colliders.emplace_back(&knee);
    ASSERT_TRUE(events.Crouch.tryStop());
    EXPECT_TRUE(world.isIgnoringCollision(controller, knee)) << "standing up refreshes";

    engine::BoxCollider& foot = hitBox("Foot", true);
    handler.Colliders.emplace_back(&foot);
    controller.setEnabled(false);
    handler.RefreshColliders();
    EXPECT_FALSE(world.isIgnoringCollision(controller, foot)) << "not while the controller is off";
}

TEST_F(PlayerDamage, DeadInSlowMotionTheTimeScaleFadesBackToNormal) {
    engine::fps::TimeUtility::setTimeScale(engine, 0.2f);
    runFrames(5);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.2f) << "alive, the slow motion is left alone";

    handler.InstaKill = true;
    handler.Damage(hitFrom(nullptr, 100));
    // Starting at 0.2, the first frame adds 0.8 × 3 × 1/60 × 0.2 = 0.008 and gives 0.208. The
    // steps grow at first, because the frame time is itself scaled by the rising value.
    for (int i = 0; i < 10; ++i) {
        const float before = engine.time().timeScale();
        runFrames(1);
        // Each frame closes 3 × (scaled) frame time of the gap.
        const float expected = before + (1 - before) * 3 * frame * before;
        ASSERT_NEAR(engine.time().timeScale(), expected, 1e-5) << "frame " << i;
        EXPECT_NEAR(engine.time().fixedDeltaTime(), 0.02f * expected, 1e-6) << "physics slowed along";
    }
    EXPECT_GT(engine.time().timeScale(), 0.2f);
}

} // namespace
} // namespace vantrel::testing

TEST(HealthReadout, ShowsTheFloatAsAPlayerReadsIt) {
    struct Case {
        float health;
        const char* shown;
    };
    const float hit = 9.3f;
    // 100 - 9.3f is held as roughly 90.699997 and must still read 90.7. Whole numbers carry no
    // decimal point, and fractions no trailing zeros.
    for (const Case c : {Case{100, "100"}, Case{100 - hit, "90.7"}, Case{12.5f, "12.5"}, Case{0, "0"},
                         Case{0.25f, "0.25"}, Case{99.99f, "99.99"}}) {
        EXPECT_EQ(vantrel::FPPlayerDamageHandler::healthText(c.health), c.shown) << c.health;
    }
}
