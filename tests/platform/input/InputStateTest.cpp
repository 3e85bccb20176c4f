/*
 * Feeds input reports straight into InputState and checks what a frame then reads for keys, mouse,
 * controller and touches. beginFrame is the boundary: it clears pressed and released marks,
 * movement and wheel steps and removes finished touches, while held keys and the mouse position
 * carry over. A press or touch that starts and finishes within one frame is spread over two, so a
 * reader that looks once a frame sees both ends.
 */
#include "platform/core/LogCapture.h"
#include "platform/input/InputState.h"

#include <gtest/gtest.h>

#include <vector>

using engine::InputState;
using engine::TouchPhase;
using engine::Vec2;

namespace {
// The three answers for one key, compared together. The field order matters, because the expected
// values are written as bare lists: held, pressed, released.
struct KeySeen {
    bool held, pressed, released;
    bool operator==(const KeySeen&) const = default;
};

KeySeen seen(const InputState& s, const char* key) { return {s.keyHeld(key), s.keyPressed(key), s.keyReleased(key)}; }
} // namespace

TEST(InputStateKeys, HeldPressedAndReleasedOverFrames) {
    InputState s;
    s.pressKey("w");
    EXPECT_EQ(seen(s, "w"), (KeySeen{true, true, false}));
    s.beginFrame();
    s.pressKey("w");  // the keyboard repeating
    EXPECT_EQ(seen(s, "w"), (KeySeen{true, false, false}));
    s.beginFrame();
    s.releaseKey("w");
    EXPECT_EQ(seen(s, "w"), (KeySeen{false, false, true}));
    s.beginFrame();
    EXPECT_EQ(seen(s, "w"), (KeySeen{false, false, false}));
}

TEST(InputStateKeys, TapWithinOneFrameIsHeldForThatFrameAndReleasedInTheNext) {
    InputState s;
    s.pressKey("r");
    // The release is held back until beginFrame. Applied at once, it would leave a frame that sees
    // the key pressed but not held.
    s.releaseKey("r");
    EXPECT_EQ(seen(s, "r"), (KeySeen{true, true, false}));
    s.beginFrame();
    EXPECT_EQ(seen(s, "r"), (KeySeen{false, false, true}));
    s.beginFrame();
    EXPECT_EQ(seen(s, "r"), (KeySeen{false, false, false}));
}

TEST(InputStateKeys, ReleaseAllLetsGoOfKeysButtonsAndControllers) {
    InputState s;
    s.pressKey("w");
    s.pressMouse("left");
    s.pressController("a");
    s.setControllerAxis("leftx", 0.5f);
    // Puts the presses and releaseAll in different frames. Without it this would be a tap within
    // one frame, as in the test above.
    s.beginFrame();
    s.releaseAll();
    EXPECT_FALSE(s.keyHeld("w"));
    EXPECT_TRUE(s.keyReleased("w"));
    EXPECT_FALSE(s.mouseHeld("left"));
    EXPECT_FALSE(s.controllerHeld("a"));
    EXPECT_EQ(s.controllerAxis("leftx"), 0.0f);
}

TEST(InputStateMouse, MovementAndWheelCountPerFrame) {
    InputState s;
    s.addMouseDelta({3, -1});
    s.addMouseDelta({2, 4});
    s.addWheel(1);
    // The two reports add up: 3 + 2 and -1 + 4.
    EXPECT_EQ(s.mouseDelta(), (Vec2{5, 3}));
    EXPECT_EQ(s.wheel(), 1.0f);
    s.setMousePosition({10, 20});
    s.beginFrame();
    EXPECT_EQ(s.mouseDelta(), (Vec2{0, 0}));
    EXPECT_EQ(s.wheel(), 0.0f);
    EXPECT_EQ(s.mousePosition(), (Vec2{10, 20}));
}

TEST(InputStateTouches, PhasesAndDeltasOverFrames) {
    InputState s;
    s.beginTouch(4, {100, 100});
    ASSERT_EQ(s.touchCount(), 1);
    EXPECT_EQ(s.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(s.touch(0).fingerId, 4);

    s.beginFrame();
    EXPECT_EQ(s.touch(0).phase, TouchPhase::Stationary);
    s.moveTouch(4, {110, 100});
    s.moveTouch(4, {115, 90});
    EXPECT_EQ(s.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(s.touch(0).position, (Vec2{115, 90}));
    // Measured from where the frame began, (100, 100), and not from the move before: 115 - 100 and
    // 90 - 100.
    EXPECT_EQ(s.touch(0).deltaPosition, (Vec2{15, -10}));

    s.beginFrame();
    EXPECT_EQ(s.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(s.touch(0).deltaPosition, (Vec2{0, 0}));
    s.endTouch(4, {120, 90});
    EXPECT_EQ(s.touch(0).phase, TouchPhase::Ended);
    // The place of the lift counts as a last movement: 120 - 115 = 5.
    EXPECT_EQ(s.touch(0).deltaPosition, (Vec2{5, 0}));

    // A finished touch stays readable for the frame in which it ended and goes here.
    s.beginFrame();
    EXPECT_EQ(s.touchCount(), 0);
    EXPECT_FALSE(s.hasTouch(4));
}

TEST(InputStateTouches, ATouchBeganAndEndedInOneFrameIsSeenBeganThenEnded) {
    InputState s;
    s.beginTouch(0, {10, 10});
    s.moveTouch(0, {12, 10});
    // Both the end and its position wait for the next frame, so this frame still reads (12, 10).
    // The next one reports 30 - 12 = 18 as its movement.
    s.endTouch(0, {30, 10});
    ASSERT_EQ(s.touchCount(), 1);
    EXPECT_EQ(s.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(s.touch(0).position, (Vec2{12, 10}));

    s.beginFrame();
    ASSERT_EQ(s.touchCount(), 1);
    EXPECT_EQ(s.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(s.touch(0).position, (Vec2{30, 10}));
    EXPECT_EQ(s.touch(0).deltaPosition, (Vec2{18, 0}));

    s.beginFrame();
    EXPECT_EQ(s.touchCount(), 0);
}

TEST(InputStateTouches, CancelAndUnknownFingers) {
    InputState s;
    s.beginTouch(0, {1, 1});
    s.beginTouch(1, {2, 2});
    s.beginFrame();
    s.cancelTouch(1);
    s.moveTouch(7, {5, 5});  // never began: nothing happens
    s.endTouch(7, {5, 5});
    // The cancelled finger still counts in the frame of its cancelling; the unknown finger 7 added
    // nothing.
    ASSERT_EQ(s.touchCount(), 2);
    EXPECT_EQ(s.touchById(1)->phase, TouchPhase::Canceled);
    EXPECT_EQ(s.touchById(7), nullptr);
    s.moveTouch(1, {9, 9});  // a cancelled finger stays where it was
    EXPECT_EQ(s.touchById(1)->position, (Vec2{2, 2}));
    s.beginFrame();
    EXPECT_EQ(s.touchCount(), 1);
    EXPECT_EQ(s.touch(0).fingerId, 0);
}

TEST(InputStateTouches, AFingerAlreadyDownCannotBeginAgain) {
    engine::LogCapture log;
    InputState s;
    EXPECT_TRUE(s.beginTouch(2, {1, 1}));
    EXPECT_FALSE(s.beginTouch(2, {50, 50}));
    EXPECT_EQ(s.touchCount(), 1);
    // The refused second start must not move the touch that is already down.
    EXPECT_EQ(s.touch(0).position, (Vec2{1, 1}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "touch 2"));
}
