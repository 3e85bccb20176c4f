/*
 * Steps a pointer object with the Escape key up or down and checks its toggle flag against the
 * request to lock the pointer. By itself the component keeps the request in line with the flag;
 * when it follows the game, only the flag changes.
 */
#include "combat/HideMouse.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(HideMousePointer, HeldAtStartAndLetGoOrTakenBackByEscape) {
    engine::Engine engine;
    engine::InputState& input = engine::InputSource::install(engine).state;
    HideMouse& mouse = engine.createObject("Pointer").addComponent<HideMouse>();
    // beginFrame comes before the key change, so that the step still sees a new press as new. The
    // key is touched only when its state differs, which lets two calls with true in a row stand
    // for one long press.
    auto frame = [&](bool escapeDown) {
        input.beginFrame();
        if (escapeDown && !input.keyHeld("escape")) {
            input.pressKey("escape");
        } else if (!escapeDown && input.keyHeld("escape")) {
            input.releaseKey("escape");
        }
        engine.step(1.0f / 60);
    };

    frame(false);
    EXPECT_TRUE(mouse.MouseToggle);
    EXPECT_TRUE(input.pointerLockRequested()) << "held and hidden from the start";

    frame(true);
    EXPECT_FALSE(mouse.MouseToggle);
    EXPECT_FALSE(input.pointerLockRequested()) << "Escape lets it go";
    frame(true);
    EXPECT_FALSE(input.pointerLockRequested()) << "holding the key is one press";
    // Releases the key, without which the next call would only continue the old press.
    frame(false);
    frame(true);
    EXPECT_TRUE(input.pointerLockRequested()) << "the next press takes it back";

    input.requestPointerLock(false);  // someone else frees it
    frame(false);
    EXPECT_TRUE(input.pointerLockRequested()) << "asked again every frame";
}

TEST(HideMousePointer, LeavesTheAskingToASceneThatFollowsItsGame) {
    engine::Engine engine;
    engine::InputState& input = engine::InputSource::install(engine).state;
    HideMouse& mouse = engine.createObject("Pointer").addComponent<HideMouse>();
    // Set before the first step, so that not even the request at start is made.
    mouse.followsGame = true;
    engine.step(1.0f / 60);
    EXPECT_TRUE(mouse.MouseToggle);
    EXPECT_FALSE(input.pointerLockRequested()) << "the scene asks, not HideMouse";
    input.beginFrame();
    input.pressKey("escape");
    engine.step(1.0f / 60);
    EXPECT_FALSE(mouse.MouseToggle) << "Escape still flips the flag";
    EXPECT_FALSE(input.pointerLockRequested());
}

} // namespace
} // namespace vantrel
