/*
 * Feeds one- and two-finger touches to the weapon swipe and reads back its counter, the pistol and
 * rifle icons, and the slots asked of the player's events. SetUp stores the weapon indices and
 * installs the recorder, and makeSwipe then builds the swipe, which needs those indices when it
 * starts. Time passes only through frame, which keeps engine steps and touch phases together. A
 * swipe in either direction switches between the pistol, at counter 0, and the rifle, at counter
 * 1.
 */
#include "combat/FPInput.h"
#include "combat/GunSwipeTouchScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/input/InputSource.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "store/StoreFixture.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;
using vantrel::GunSwipeTouchScript;

// The zone begins at (1300, 810), so this point has 300 pixels of room to its left and 90 below
// it.
constexpr Vec2 inZone{1600, 900};

// The swipe on a 1920 x 1080 screen, the player's input it switches through, and the icons of
// every pistol and rifle. The kit's weapon change is refused and recorded, which must not
// matter to the counter and the icons.
class CombatGunSwipe : public vantrel::testing::StoreTest {
protected:
    engine::Engine engine;
    engine::InputState& touches = engine::InputSource::install(engine).state;
    GameObject& player = engine.createObject("Player");
    engine::fps::PlayerEventHandler& events = player.addComponent<engine::fps::PlayerEventHandler>();
    vantrel::FPInput& input = player.addComponent<vantrel::FPInput>();
    std::vector<int> slots;
    // Null until makeSwipe has run, so pistolShown and rifleShown must not be called earlier. A
    // second makeSwipe moves it to the newer swipe.
    GunSwipeTouchScript* swipe = nullptr;

    void SetUp() override {
        StoreTest::SetUp();
        vantrel::Vantrel_GameConstants::setGunPistol(1);
        vantrel::Vantrel_GameConstants::setGunAssault(2);
        events.SetWeapon.addStartCondition(input, [this](int slot) {
            slots.push_back(slot);
            return false;
        });
    }

    GunSwipeTouchScript& makeSwipe() {
        GameObject& hud = engine.createObject("WeaponSwipe");
        // Kept inactive while the player and the icons are filled in, so that the swipe starts
        // with all of them in place.
        hud.setActive(false);
        swipe = &hud.addComponent<GunSwipeTouchScript>();
        swipe->player = &player;
        // Three pistol icons and seven rifle icons allow indices 0 to 2 and 0 to 6, which the
        // stored 1 and 2 fit.
        for (int i = 0; i < 3; ++i) {
            swipe->pistal.emplace_back(&icon("PistolIcon" + std::to_string(i)));
        }
        for (int i = 0; i < 7; ++i) {
            swipe->riffle.emplace_back(&icon("RifleIcon" + std::to_string(i)));
        }
        hud.setActive(true);
        frame();
        // Past the input's own pistol selection at start.
        for (int i = 0; i < 40; ++i) {
            frame();
        }
        // After 41 frames, about 0.68 s, the input has asked for its pistol slot; a test is to see
        // only the slots it causes itself.
        slots.clear();
        return *swipe;
    }
    GameObject& icon(const std::string& name) {
        GameObject& o = engine.createObject(name);
        // Icons start hidden, so one that is shown must have been switched on by the swipe.
        o.setActive(false);
        return o;
    }

    void frame() {
        // The step has to see the touches before beginFrame moves their phases on.
        engine.step(1.0f / 60);
        touches.beginFrame();
    }
    // One finger from `from` by `by`, over three frames and one after it lifts.
    void drag(Vec2 from, Vec2 by) {
        touches.beginTouch(0, from);
        frame();
        // Half of the way is reported as a move and the whole only at the end, so a test can put
        // one of the two points inside the zone and the other outside.
        touches.moveTouch(0, from + by * 0.5f);
        frame();
        touches.endTouch(0, from + by);
        frame();
        frame();
    }
    bool pistolShown() const { return swipe->pos1->activeSelf(); }
    bool rifleShown() const { return swipe->pos2->activeSelf(); }
};

TEST_F(CombatGunSwipe, TheZoneAndTheDragDistanceFollowTheScreen) {
    struct Case {
        int width;
        int height;
        engine::Rect zone;
        float drag;
    };
    // The corner is fixed, while the size is half of the screen in whole pixels: 1281 x 721 gives
    // 640 x 360. The drag distances match a hundredth of the height rounded down, 10.8 to 10 and
    // 7.21 to 7.
    const std::vector<Case> cases{{1920, 1080, {1300, 810, 960, 540}, 10}, {1281, 721, {1300, 810, 640, 360}, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine.screen() = {c.width, c.height};
        const GunSwipeTouchScript& s = makeSwipe();
        EXPECT_EQ(s.topLeft, c.zone);
        EXPECT_FLOAT_EQ(s.dragDistance, c.drag);
    }
}

TEST_F(CombatGunSwipe, OnlyAHorizontalMoveOfMoreThanTheDragDistanceIsASwipe) {
    makeSwipe();
    struct Case {
        Vec2 by;
        int slot;  // 0: no change
    };
    // Ten pixels are too few and eleven are enough. Equal distances on both axes, as in (11, 11)
    // and (-30, 30), do not count as horizontal, but (15, -5) does. Left and right both give slot
    // 2 because the counter is put back to 0 before each row.
    const std::vector<Case> cases{
        {{10, 0}, 0}, {{11, 0}, 2}, {{-11, 0}, 2}, {{0, 11}, 0}, {{0, -40}, 0},
        {{11, 11}, 0}, {{-30, 30}, 0}, {{15, -5}, 2}, {{3, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("by (" + std::to_string(c.by.x) + ", " + std::to_string(c.by.y) + ")");
        swipe->counter = 0;
        slots.clear();
        drag(inZone, c.by);
        EXPECT_EQ(swipe->counter, c.slot == 0 ? 0 : 1);
        EXPECT_EQ(slots, c.slot == 0 ? std::vector<int>{} : std::vector<int>{c.slot});
    }
}

TEST_F(CombatGunSwipe, RightThenLeftFromTheStartGivesTheRifleThenThePistolWithTheirIcons) {
    makeSwipe();
    EXPECT_EQ(swipe->pos1.get(), swipe->pistal[1].get());
    EXPECT_EQ(swipe->pos2.get(), swipe->riffle[2].get());
    EXPECT_TRUE(pistolShown());
    EXPECT_FALSE(rifleShown()) << "the rifle icon is left as it was";

    drag(inZone, {200, 0});
    EXPECT_EQ(swipe->counter, 1);
    EXPECT_FALSE(pistolShown());
    EXPECT_TRUE(rifleShown());

    drag(inZone, {-200, 0});
    EXPECT_EQ(swipe->counter, 0);
    EXPECT_TRUE(pistolShown());
    EXPECT_FALSE(rifleShown());
    EXPECT_EQ(slots, (std::vector<int>{vantrel::FPInput::assaultSlot, vantrel::FPInput::pistolSlot}));
}

TEST_F(CombatGunSwipe, TouchesOutsideTheZoneAreIgnoredInEveryPhase) {
    makeSwipe();
    // Begins one pixel to the left of the zone and moves further away from it.
    drag({1299, 900}, {-200, 0});
    EXPECT_TRUE(slots.empty()) << "never inside";
    // The move is reported at y 800 and the end at y 700, both below the zone's edge at 810.
    drag(inZone, {0, -200});
    EXPECT_TRUE(slots.empty()) << "left the zone downwards before it ended";
    EXPECT_EQ(swipe->lp.y, inZone.y) << "the move outside was not followed";
    // The halfway point has x 1300, which still counts as inside; the end at x 1100 does not.
    drag({1500, 900}, {-400, 0});
    EXPECT_TRUE(slots.empty()) << "left the zone to the left before it ended";
    EXPECT_EQ(swipe->lp.x, 1300) << "the last point seen is the move onto the zone's edge";
}

TEST_F(CombatGunSwipe, ASecondFingerSuspendsTheSwipeUntilItsEndIsSeenAlone) {
    makeSwipe();
    touches.beginTouch(0, inZone);
    frame();
    touches.beginTouch(1, {100, 100});
    frame();
    // The distance would make a swipe, but the other finger is still down. The second frame after
    // it lets this touch go away before finger 0 is used again.
    touches.endTouch(0, inZone + Vec2{200, 0});
    frame();
    frame();
    EXPECT_TRUE(slots.empty()) << "ended with two fingers down";

    // Begins at the same point as before while the other finger is still down. That finger then
    // lifts, so the end 200 pixels further on is the only touch left to see.
    touches.beginTouch(0, inZone);
    frame();
    touches.endTouch(1, {100, 100});
    frame();
    frame();
    touches.endTouch(0, inZone + Vec2{200, 0});
    frame();
    EXPECT_EQ(slots, std::vector<int>{vantrel::FPInput::assaultSlot});
}

TEST_F(CombatGunSwipe, BothButtonsToggleBetweenPistolAndRifle) {
    makeSwipe();
    struct Case {
        bool right;
        int counterBefore;
        int counterAfter;
        bool rifle;
    };
    // Either button goes from 0 to 1 and from 1 back to 0, so the side does not decide which
    // weapon comes next.
    const std::vector<Case> cases{{true, 0, 1, true}, {true, 1, 0, false}, {false, 0, 1, true}, {false, 1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.right ? "right" : "left") + " from " + std::to_string(c.counterBefore));
        swipe->counter = c.counterBefore;
        slots.clear();
        if (c.right) {
            swipe->RightWeaponChange();
        } else {
            swipe->LeftWeaponChange();
        }
        EXPECT_EQ(swipe->counter, c.counterAfter);
        EXPECT_EQ(rifleShown(), c.rifle);
        EXPECT_EQ(pistolShown(), !c.rifle);
        EXPECT_EQ(slots, std::vector<int>{c.rifle ? vantrel::FPInput::assaultSlot : vantrel::FPInput::pistolSlot});
    }
}

TEST_F(CombatGunSwipe, AStoredIndexWithoutAnIconShowsIconZeroWithAWarning) {
    // These replace the values from SetUp and have to be stored before the swipe starts. 5 lies
    // beyond the three pistol icons, and 7 is the first index past the seven rifle icons.
    vantrel::Vantrel_GameConstants::setGunPistol(5);
    vantrel::Vantrel_GameConstants::setGunAssault(7);
    engine::LogCapture log;
    makeSwipe();
    EXPECT_EQ(swipe->pos1.get(), swipe->pistal[0].get());
    EXPECT_EQ(swipe->pos2.get(), swipe->riffle[0].get());
    EXPECT_TRUE(pistolShown());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"PistolGun\" holds 5, outside pistal"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"AssaultGun\" holds 7, outside riffle"));
}

} // namespace
