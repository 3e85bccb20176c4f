/*
 * Checks how fingers and the mouse press widgets: which widget a point hits, when a press becomes
 * a click, how sliders are dragged and what hovers. The fixture tests write touches into an
 * InputState and run a UiPointer over it frame by frame, reading the outcome from the widgets and
 * from the clicks list. The InputSource test drives the same path through the engine's step,
 * including scene loads and switching the pointer off. The last test covers the list of overlay
 * canvases and the order it comes in.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"
#include "platform/input/UiHitTest.h"
#include "platform/input/UiPointer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Button;
using engine::Canvas;
using engine::Engine;
using engine::GameObject;
using engine::InputState;
using engine::Slider;
using engine::UiPointer;
using engine::Vec2;
using engine::Vec3;

namespace {
// A 1920x1080 screen with one overlay canvas; every click is written to `clicks`.
class UiPointerTest : public testing::Test {
protected:
    // Has to be declared before canvas, whose initialiser already creates an object in the engine.
    Engine engine;
    InputState input;
    UiPointer pointer;
    std::vector<std::string> clicks;
    GameObject& canvas = makeCanvas("HUD", 0);

    GameObject& makeCanvas(const std::string& name, int sortOrder) {
        GameObject& o = engine.createObject(name);
        o.addComponent<Canvas>().sortOrder = sortOrder;
        return o;
    }
    // The position is the button's centre, so the default size reaches 100 to each side and 40 up
    // and down. The listener copies the name because it outlives this call.
    Button& button(const std::string& name, Vec2 at, Vec2 size = {200, 80}, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent != nullptr ? parent : &canvas);
        o.transform().setLocalPosition({at.x, at.y, 0});
        Button& b = o.addComponent<Button>();
        b.size = size;
        b.addListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // The pointer must read the input before beginFrame() closes the frame, or a touch begun just
    // before this call could go unnoticed.
    void frame() {
        pointer.update(engine, input);
        input.beginFrame();
    }
    // The press and the release each get a frame of their own, since the click comes with the
    // release of a finger that an earlier frame saw go down.
    void tap(Vec2 at, int finger = 0) {
        input.beginTouch(finger, at);
        frame();
        input.endTouch(finger, at);
        frame();
    }
};
} // namespace

TEST_F(UiPointerTest, TheTopmostButtonWins) {
    // At y = 500 the buttons span these x ranges: under 400 to 600, over 420 to 620, popup 300 to
    // 500, background 400 to 800. The sort orders are 0 for the first two, 5 for popup and -1 for
    // background. So 430 goes to popup, 550 and 610 to over, and 780, past the others, to
    // background.
    button("under", {500, 500});
    button("over", {520, 500});  // a later sibling is drawn on top
    GameObject& popup = makeCanvas("Popup", 5);
    button("popup", {400, 500}, {200, 80}, &popup);
    GameObject& low = makeCanvas("Background", -1);
    button("background", {600, 500}, {400, 400}, &low);

    tap({430, 500});  // only "under" and "popup" cover it: the higher canvas
    tap({550, 500});  // "under" and "over"
    tap({610, 500});  // "over" covers "background" although that canvas came later
    tap({780, 500});  // only the background canvas
    EXPECT_EQ(clicks, (std::vector<std::string>{"popup", "over", "over", "background"}));
}

// A press belongs to the button the finger came down on for as long as the finger is down. Moving
// away only changes how that button looks; what counts for the click is whether the finger is over
// it when lifted.
TEST_F(UiPointerTest, ReleasingElsewhereDoesNotClickAndTheButtonLooksPressedOnlyWhileOver) {
    Button& ok = button("ok", {500, 500});
    button("other", {1000, 500});
    input.beginTouch(0, {500, 500});
    frame();
    EXPECT_TRUE(ok.pressed());
    input.moveTouch(0, {1000, 500});  // onto another button: it is not pressed by this finger
    frame();
    EXPECT_FALSE(ok.pressed());
    input.endTouch(0, {1000, 500});
    frame();
    EXPECT_TRUE(clicks.empty());

    input.beginTouch(0, {500, 500});
    frame();
    input.moveTouch(0, {900, 900});
    frame();
    input.moveTouch(0, {505, 505});  // back over it before lifting: a click
    frame();
    EXPECT_TRUE(ok.pressed());
    input.endTouch(0, {505, 505});
    frame();
    EXPECT_FALSE(ok.pressed());
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
}

TEST_F(UiPointerTest, ACancelledTouchDoesNotClick) {
    Button& ok = button("ok", {500, 500});
    input.beginTouch(0, {500, 500});
    frame();
    // The finger is still over the button, where endTouch would have clicked. A cancel has to drop
    // the press without that, and the press count of 0 shows that the pointer keeps nothing for
    // the finger.
    input.cancelTouch(0);
    frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(ok.pressed());
    EXPECT_EQ(pointer.pressCount(), 0u);
}

TEST_F(UiPointerTest, WhatCannotBePressed) {
    button("behind", {500, 500});
    // Same place as "behind" but created later, so it is on top. A locked button still takes the
    // hit, which keeps a tap on it from reaching whatever it covers.
    Button& locked = button("locked", {500, 500});
    locked.interactable = false;
    tap({500, 500});  // swallowed by the locked button on top, not passed to the one behind
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(locked.pressed());

    Button& hidden = button("hidden", {900, 500});
    hidden.gameObject().setActive(false);
    Button& off = button("off", {1300, 500});
    off.setEnabled(false);
    tap({900, 500});
    tap({1300, 500});
    EXPECT_TRUE(clicks.empty());

    // A panel drawn over a button shields it; a text label does not.
    button("shielded", {500, 200});
    // The panel is a later sibling of "shielded" and covers x 300 to 700 and y 0 to 400. It has no
    // button of its own or above it, so the tap at (500, 200) ends there and clicks nothing.
    GameObject& panel = engine.createObject("panel", &canvas);
    panel.transform().setLocalPosition({500, 200, 0});
    panel.addComponent<engine::Image>().size = {400, 400};
    button("labelled", {1500, 200});
    GameObject& label = engine.createObject("label", &canvas);
    label.transform().setLocalPosition({1500, 200, 0});
    label.addComponent<engine::Text>();
    tap({500, 200});
    tap({1500, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"labelled"}));
}

TEST_F(UiPointerTest, AnIconOnAButtonPressesTheButton) {
    Button& parent = button("weapon", {300, 300});
    // The icon is a child of the button, centred at (320, 300), so the tap hits the image first.
    // Unlike the panel in the test before, it has a button above it in the tree, and that button
    // gets the press.
    GameObject& icon = engine.createObject("icon", &parent.gameObject());
    icon.addComponent<engine::Image>().size = {60, 60};
    icon.transform().setLocalPosition({20, 0, 0});
    tap({320, 300});
    EXPECT_EQ(clicks, (std::vector<std::string>{"weapon"}));
}

TEST_F(UiPointerTest, TwoFingersEachPressTheirOwnButton) {
    Button& left = button("left", {300, 300});
    Button& right = button("right", {1600, 300});
    // Presses are kept per finger number. Lifting finger 1 clicks only the button it came down on
    // and leaves finger 0's press as it was.
    input.beginTouch(0, {300, 300});
    input.beginTouch(1, {1600, 300});
    frame();
    EXPECT_TRUE(left.pressed());
    EXPECT_TRUE(right.pressed());
    input.endTouch(1, {1600, 300});
    frame();
    EXPECT_TRUE(left.pressed());
    EXPECT_FALSE(right.pressed());
    EXPECT_EQ(clicks, (std::vector<std::string>{"right"}));
}

TEST_F(UiPointerTest, TogglesFlipOnClick) {
    GameObject& o = engine.createObject("sound", &canvas);
    o.transform().setLocalPosition({200, 200, 0});
    auto& toggle = o.addComponent<engine::Toggle>();
    tap({200, 200});
    EXPECT_TRUE(toggle.isOn());
    tap({200, 200});
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(UiPointerTest, SlidersFollowTheFingerAlongTheirLength) {
    GameObject& o = engine.createObject("zoom", &canvas);
    o.transform().setLocalPosition({1000, 500, 0});
    Slider& slider = o.addComponent<Slider>();
    // Centred at x = 1000 and 400 long, the bar runs from 800 to 1200. A finger at 900 is a
    // quarter along, giving 2.5 of 10; 1100 gives 7.5; 2000 is past the end and stops at 10.
    slider.size = {400, 40};
    slider.maxValue = 10;
    std::vector<float> heard;
    slider.addListener([&heard](float v) { heard.push_back(v); });

    input.beginTouch(0, {900, 500});  // lands a quarter along
    frame();
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    input.moveTouch(0, {1100, 700});  // dragging off the bar keeps dragging
    frame();
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    input.moveTouch(0, {2000, 700});
    frame();
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    input.endTouch(0, {2000, 700});
    frame();
    // There is no fourth entry: lifting the finger where it already was changes no value, so
    // listeners hear nothing.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f}));

    // Being taller than wide is what turns the bar upright. It now runs from y = 300 to 700, so
    // 400 is a quarter of the way up and gives 2.5 again.
    slider.size = {40, 400};  // standing up: bottom to top
    input.beginTouch(0, {1000, 400});
    frame();
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
}

TEST_F(UiPointerTest, ASliderIsHeldWhileItsFingerDragsItAnywhere) {
    GameObject& o = engine.createObject("sensitivity", &canvas);
    o.transform().setLocalPosition({1000, 500, 0});
    Slider& slider = o.addComponent<Slider>();
    slider.size = {400, 40};
    std::vector<bool> held;
    // The listener records changes only, so the long drag in the middle adds nothing between the
    // true and the false.
    slider.addPressListener([&held](bool down) { held.push_back(down); });

    input.beginTouch(0, {1000, 500});
    frame();
    EXPECT_TRUE(slider.pressed());
    input.moveTouch(0, {1100, 900});  // far off the bar: still dragging, still held
    frame();
    EXPECT_TRUE(slider.pressed());
    input.endTouch(0, {1100, 900});
    frame();
    EXPECT_FALSE(slider.pressed());
    EXPECT_EQ(held, (std::vector<bool>{true, false})) << "told once when taken, once when let go";
}

TEST_F(UiPointerTest, TheFreeMousePointerHoversOverWhatItWouldPress) {
    Button& play = button("play", {500, 500});
    Button& quit = button("quit", {900, 500});
    quit.interactable = false;
    frame();
    EXPECT_FALSE(play.hovered()) << "no mouse has been seen yet (a phone)";

    struct Step {
        const char* what;
        Vec2 mouse;
        bool locked;
        bool leaves;
        bool playHovered;
    };
    const Step steps[] = {
        {"over play", {520, 510}, false, false, true},
        {"over a locked button", {900, 500}, false, false, false},
        {"back over play", {480, 490}, false, false, true},
        {"pointer locked for play", {480, 490}, true, false, false},
        {"freed again", {480, 490}, false, false, true},
        {"out of the window", {480, 490}, false, true, false},
        {"over nothing", {1500, 900}, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Every row sets position and lock afresh, so no row inherits them from the one before.
        // Forgetting the mouse has to come after setting its position, or the pointer would still
        // know where it is.
        input.setMousePosition(s.mouse);
        input.setPointerLocked(s.locked);
        if (s.leaves) {
            input.forgetMousePosition();
        }
        frame();
        EXPECT_EQ(play.hovered(), s.playHovered);
        EXPECT_FALSE(quit.hovered());
    }

    // Held down under the mouse, the button looks pressed rather than lit.
    input.setMousePosition({500, 500});
    // The mouse button arrives as finger 0 here, next to the mouse position. The button is then
    // hovered and pressed at once, and the pressed colour wins until the release.
    input.beginTouch(0, {500, 500});
    frame();
    EXPECT_TRUE(play.hovered());
    EXPECT_TRUE(play.pressed());
    EXPECT_EQ(play.tint(), play.pressedColor);
    input.endTouch(0, {500, 500});
    frame();
    EXPECT_EQ(play.tint(), play.hoverColor);
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

TEST_F(UiPointerTest, PositionsAreMappedFromTheRealScreenToTheReferenceLayout) {
    // This screen is two thirds of 1920x1080, so the tap at about (1213, 653) stands for (1820,
    // 980) in the layout. Taken unmapped it would miss the button, which starts at x = 1720.
    engine.screen() = {1280, 720};
    button("corner", {1820, 980});
    tap({1820.0f * 2 / 3, 980.0f * 2 / 3});
    EXPECT_EQ(clicks, (std::vector<std::string>{"corner"}));
}

TEST_F(UiPointerTest, AScaledWidgetCatchesOverItsScaledSize) {
    Button& b = button("popup", {500, 500});
    // Halved, the button reaches 50 to each side of x = 500. The tap at 580 is 80 away and misses;
    // the one at 540 is 40 away and hits.
    b.gameObject().transform().setLocalScale({0.5f, 0.5f, 1});
    tap({580, 500});  // inside 200 wide, outside 100 wide
    EXPECT_TRUE(clicks.empty());
    tap({540, 500});
    EXPECT_EQ(clicks, (std::vector<std::string>{"popup"}));
}

TEST(InputSource, ClicksDuringTheEngineStepAndSurvivesSceneLoads) {
    Engine engine;
    engine::InputSource& source = engine::InputSource::install(engine);
    // A second install must hand back the source already there: two of them in one engine would
    // each hold their own input state.
    EXPECT_EQ(&engine::InputSource::install(engine), &source);
    int loads = 0;
    engine.scenes().addScene("level", [&loads](engine::Scene&) { ++loads; });
    engine.scenes().loadScene("level");
    // The load has run by the end of this step. Finding the same source afterwards shows that it
    // was not thrown away with the old scene.
    engine.step(1.0f / 60);
    ASSERT_EQ(loads, 1);
    ASSERT_EQ(engine::InputSource::find(engine), &source);

    GameObject& canvas = engine.createObject("HUD");
    canvas.addComponent<Canvas>();
    GameObject& o = engine.createObject("pause", &canvas);
    o.transform().setLocalPosition({100, 100, 0});
    int clicked = 0;
    o.addComponent<Button>().addListener([&clicked] { ++clicked; });

    source.state.beginTouch(0, {100, 100});
    engine.step(1.0f / 60);
    // No helper closes the frame here, so each new touch event is preceded by its own
    // beginFrame(), and each step sees one change.
    source.state.beginFrame();
    source.state.endTouch(0, {100, 100});
    engine.step(1.0f / 60);
    EXPECT_EQ(clicked, 1);

    // Switching the pointer off mid-press lets go without a click.
    source.state.beginFrame();
    source.state.beginTouch(0, {100, 100});
    engine.step(1.0f / 60);
    EXPECT_TRUE(o.getComponent<Button>()->pressed());
    // The finger is still down at this point. The next step drops the press, so when the touch
    // ends later there is nothing left to click and the count stays at 1.
    source.pointerEnabled = false;
    source.state.beginFrame();
    engine.step(1.0f / 60);
    EXPECT_FALSE(o.getComponent<Button>()->pressed());
    source.state.beginFrame();
    source.state.endTouch(0, {100, 100});
    engine.step(1.0f / 60);
    EXPECT_EQ(clicked, 1);
}

// The hit tests keep a list of live canvases rather than walking the scenes: it must give the
// walk's answer, bottom first: sort order, then the persistent scene above the level, then tree
// order; nothing nested in a live canvas, off, destroyed or drawn in the world.
TEST(OverlayCanvases, ComeInDrawingOrderAndOnlyWhileLive) {
    Engine engine;
    // The return type is spelled out because a lambda with a deduced one would return the object
    // by value instead of a reference.
    auto overlay = [&](const std::string& name, int order, GameObject* parent = nullptr) -> GameObject& {
        GameObject& o = engine.createObject(name, parent);
        o.addComponent<Canvas>().sortOrder = order;
        return o;
    };
    GameObject& group = engine.createObject("Group");
    GameObject& kept = overlay("Kept", 0);
    engine.scenes().keepAcrossLoads(kept);
    overlay("First", 0);
    GameObject& second = overlay("Second", 0, &group);  // made last, but Group is the first root
    GameObject& top = overlay("Top", 3);
    overlay("Nested", 9, &top);
    GameObject& world = overlay("World", 0);
    world.getComponent<Canvas>()->mode = Canvas::Mode::WorldSpace;
    GameObject& gone = overlay("Gone", 1);
    engine.step(1.0f / 60.0f);

    // Asks for the list anew on each call, so every check sees the canvases as they are at that
    // moment.
    auto names = [&] {
        std::vector<std::string> out;
        for (const Canvas* c : engine::UiHitTest::overlayCanvases(engine)) out.push_back(c->gameObject().name());
        return out;
    };
    // Sort order 0 holds Second, First and Kept: Group was created before First, and Kept moved to
    // the persistent scene. Gone (1) and Top (3) follow. Nested is absent in spite of its 9,
    // because Top is live.
    EXPECT_EQ(names(), (std::vector<std::string>{"Second", "First", "Kept", "Gone", "Top"}));
    second.setActive(false);
    engine.destroy(gone);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(names(), (std::vector<std::string>{"First", "Kept", "Top"}));
    // No step follows, so the change has to show at once. With Top's canvas off, Nested is no
    // longer inside a live one and is listed itself, last because of its sort order 9.
    top.getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"First", "Kept", "Nested"})) << "a canvas off frees what it held";
}
