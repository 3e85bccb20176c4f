/*
 * Builds SDL events by hand, passes them to SdlInput and reads the outcome from the InputState it
 * fills. input.beginFrame opens a frame, and the events handled after it belong to that frame.
 * Expected positions are in pixels counted from the bottom left, while SDL counts from the top, so
 * y is turned over. Several tests cover the mouse standing in for a finger and the cases in which
 * it must not.
 */
#include "platform/core/Screen.h"
#include "platform/input/InputState.h"
#include "platform/input/SdlInput.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

using engine::InputState;
using engine::Screen;
using engine::SdlInput;
using engine::TouchPhase;
using engine::Vec2;

namespace {
// SDL_Event is a union, so type and key.type name the same storage. Zeroing it first gives the
// fields left out a known value; keysym.sym stays 0, so the key can be told by its scancode alone.
SDL_Event key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// Here x and y are fractions of the window from 0 to 1, with y running downward. The default
// device differs from SDL_MOUSE_TOUCHID, so the finger counts as a real one.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A which of 0 stands for an ordinary mouse, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The relative movement is given apart from the position, because under pointer lock the position
// can stand still while the mouse moves.
SDL_Event mouseMotion(int x, int y, int xrel, int yrel) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
}

class SdlInputTest : public testing::Test {
protected:
    // The expected pixel values below are worked out from this size, so changing it changes them.
    Screen screen{1920, 1080};
    InputState state;
    // Built from the two members above, so it must stay declared after them.
    SdlInput input{state, screen};
};
} // namespace

TEST_F(SdlInputTest, KeysByLowerCasePhysicalNameIgnoringRepeats) {
    input.beginFrame();
    input.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
    input.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    EXPECT_TRUE(state.keyPressed("left shift"));
    EXPECT_TRUE(state.keyPressed("escape"));

    input.beginFrame();
    input.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1));
    EXPECT_FALSE(state.keyPressed("escape"));
    input.handleEvent(key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
    EXPECT_FALSE(state.keyHeld("escape"));
    EXPECT_TRUE(state.keyReleased("escape"));
    EXPECT_TRUE(state.keyHeld("left shift"));
}

TEST_F(SdlInputTest, FingersArriveInPixelsWithTheOriginBottomLeft) {
    input.beginFrame();
    input.handleEvent(finger(SDL_FINGERDOWN, 77, 0.25f, 0.1f));
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.touch(0).phase, TouchPhase::Began);
    // 0.25 * 1920 = 480, and y is turned over: (1 - 0.1) * 1080 = 972.
    EXPECT_FLOAT_EQ(state.touch(0).position.x, 480.0f);
    EXPECT_FLOAT_EQ(state.touch(0).position.y, 972.0f);  // near the top of the window

    input.beginFrame();
    input.handleEvent(finger(SDL_FINGERMOTION, 77, 0.25f, 0.2f));
    EXPECT_EQ(state.touch(0).phase, TouchPhase::Moved);
    // A tenth of the height further down is 108 pixels, negative because y now grows upward. The
    // fractions are not exact in floats, hence the tolerance.
    EXPECT_NEAR(state.touch(0).deltaPosition.y, -108.0f, 1e-3f);

    input.beginFrame();
    input.handleEvent(finger(SDL_FINGERUP, 77, 0.5f, 1.0f));
    EXPECT_EQ(state.touch(0).phase, TouchPhase::Ended);
    // SDL's lower edge, y = 1, becomes 0, and 0.5 * 1920 = 960.
    EXPECT_EQ(state.touch(0).position, (Vec2{960, 0}));
}

TEST_F(SdlInputTest, FingerIdsAreSmallAndReusedOnceTheOldFingerIsGone) {
    input.beginFrame();
    input.handleEvent(finger(SDL_FINGERDOWN, 1000, 0.1f, 0.5f));
    input.handleEvent(finger(SDL_FINGERDOWN, 2000, 0.9f, 0.5f));
    // The large SDL ids are replaced by the smallest free numbers, in order of arrival.
    EXPECT_EQ(state.touch(0).fingerId, 0);
    EXPECT_EQ(state.touch(1).fingerId, 1);

    input.beginFrame();
    input.handleEvent(finger(SDL_FINGERUP, 1000, 0.1f, 0.5f));
    input.handleEvent(finger(SDL_FINGERDOWN, 3000, 0.5f, 0.5f));
    // 0 is still being reported as ended this frame, so the new finger may not take it.
    ASSERT_EQ(state.touchCount(), 3);
    EXPECT_EQ(state.touch(2).fingerId, 2);

    input.beginFrame();
    input.handleEvent(finger(SDL_FINGERDOWN, 4000, 0.5f, 0.5f));
    // Finger 0 was dropped at beginFrame, so its number is free again. The new touch comes last in
    // the list, at index 2, so an index and a fingerId are not the same thing.
    EXPECT_EQ(state.touch(state.touchCount() - 1).fingerId, 0);
    // Motion of a finger the game never saw go down is dropped.
    input.handleEvent(finger(SDL_FINGERMOTION, 9999, 0.5f, 0.5f));
    EXPECT_EQ(state.touchCount(), 3);
}

TEST_F(SdlInputTest, TheMouseIsOneFingerWhileNoRealFingerIsDown) {
    input.beginFrame();
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 79));
    EXPECT_TRUE(state.mousePressed("left"));
    ASSERT_EQ(state.touchCount(), 1);
    // Mouse rows are whole pixels, so row 79 from the top is 1080 - 1 - 79 = 1000 from the bottom.
    // The finger fractions above need no such - 1.
    EXPECT_EQ(state.touch(0).position, (Vec2{100, 1000}));

    input.beginFrame();
    input.handleEvent(mouseMotion(130, 79, 30, 0));
    EXPECT_EQ(state.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(state.touch(0).deltaPosition, (Vec2{30, 0}));
    EXPECT_EQ(state.mouseDelta(), (Vec2{30, 0}));

    // A real finger takes over: the mouse's touch is cancelled, not ended (no click).
    input.beginFrame();
    input.handleEvent(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    // The two are the mouse's touch, still reported for this frame as cancelled, and the new
    // finger.
    ASSERT_EQ(state.touchCount(), 2);
    EXPECT_EQ(state.touch(0).phase, TouchPhase::Canceled);
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 79));
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 130, 79));
    EXPECT_EQ(state.touchCount(), 2);  // no new mouse finger while a real one is down
}

TEST_F(SdlInputTest, UnderPointerLockTheMouseLooksInsteadOfTouching) {
    // This is a request, which the next beginFrame takes up.
    state.requestPointerLock(true);
    input.beginFrame();
    EXPECT_TRUE(state.pointerLocked());
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 960, 540));
    // The position stays where the button went down, so the movement must come from the relative
    // values. SDL's 5 downward becomes -5.
    input.handleEvent(mouseMotion(960, 540, 12, 5));
    EXPECT_TRUE(state.mouseHeld("left"));
    EXPECT_EQ(state.touchCount(), 0);
    EXPECT_EQ(state.mouseDelta(), (Vec2{12, -5}));  // moving the mouse away is looking down
}

TEST_F(SdlInputTest, LockingThePointerCancelsTheMouseFinger) {
    input.beginFrame();
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    state.requestPointerLock(true);
    // The cancel happens inside beginFrame and must still be readable in the frame it opens, so it
    // has to come after the finished touches of the last frame are cleared.
    input.beginFrame();
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.touch(0).phase, TouchPhase::Canceled);
}

TEST_F(SdlInputTest, SdlEchoesBetweenMouseAndTouchAreIgnored) {
    input.beginFrame();
    // SDL can make mouse events out of touches and touches out of the mouse, and marks them with
    // these two ids. Taking them in would count one action twice.
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
    input.handleEvent(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_FALSE(state.mouseHeld("left"));
    EXPECT_EQ(state.touchCount(), 0);
}

TEST_F(SdlInputTest, WheelStepsHonourFlippedDirection) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    input.beginFrame();
    input.handleEvent(e);
    EXPECT_EQ(state.wheel(), 1.0f);
    // The y of 1 is left as it was; the direction alone has to turn the step into -1.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.beginFrame();
    input.handleEvent(e);
    EXPECT_EQ(state.wheel(), -1.0f);
}

TEST_F(SdlInputTest, ControllerSticksReadUpAsPositiveAndButtonsByName) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL gives a stick pushed up as negative, so the sign is turned. The range reaches one step
    // further on this side, and -32768 / 32767 would come out slightly above 1, but exactly 1 is
    // expected.
    axis.caxis.value = -32768;  // pushed fully forward
    SDL_Event trigger{};
    trigger.type = SDL_CONTROLLERAXISMOTION;
    trigger.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A trigger runs from 0 to 32767 and keeps its sign, unlike the stick's vertical axis.
    trigger.caxis.value = 32767;
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_START;

    input.beginFrame();
    input.handleEvent(axis);
    input.handleEvent(trigger);
    input.handleEvent(button);
    EXPECT_FLOAT_EQ(state.controllerAxis("lefty"), 1.0f);
    EXPECT_FLOAT_EQ(state.controllerAxis("righttrigger"), 1.0f);
    EXPECT_TRUE(state.controllerPressed("start"));
}

TEST_F(SdlInputTest, LosingFocusLetsGoOfEverything) {
    input.beginFrame();
    input.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_W));
    input.handleEvent(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    // Moves the press and the touch into an earlier frame, so that losing focus acts on a key
    // already held and a finger already down.
    input.beginFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.handleEvent(focus);
    EXPECT_FALSE(state.keyHeld("w"));
    // Cancelled and not ended, so a game can tell it from a finger that was lifted on purpose.
    EXPECT_EQ(state.touch(0).phase, TouchPhase::Canceled);
    // The same SDL finger lifting later is a finger the game already let go of.
    input.beginFrame();
    input.handleEvent(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    // Shows two things: the cancelled touch is gone after its frame, and the late lift does not
    // bring it back.
    EXPECT_EQ(state.touchCount(), 0);
}

TEST_F(SdlInputTest, TheMouseIsThereFromItsFirstMovementUntilItLeavesTheWindow) {
    input.beginFrame();
    EXPECT_FALSE(state.hasMousePosition()) << "a phone, or a mouse not yet moved";
    input.handleEvent(mouseMotion(300, 79, 5, 0));
    EXPECT_TRUE(state.hasMousePosition());
    EXPECT_EQ(state.mousePosition(), (Vec2{300, 1000}));
    // A new frame clears the movement but keeps the position, so a mouse at rest is not taken for
    // a missing one.
    input.beginFrame();
    EXPECT_TRUE(state.hasMousePosition()) << "resting still is still there";
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    input.handleEvent(leave);
    EXPECT_FALSE(state.hasMousePosition());
    // No enter event is sent first: the movement by itself is enough to bring the position back.
    input.handleEvent(mouseMotion(310, 79, 10, 0));
    EXPECT_TRUE(state.hasMousePosition()) << "back in";
}
