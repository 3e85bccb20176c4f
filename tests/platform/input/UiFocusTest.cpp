/*
 * Checks how a controller browses menus: d-pad, stick and A input moves a UiFocus between widgets,
 * clicks buttons and steps sliders, and some conditions hide the focus. The fixture tests fill an
 * InputState by hand and call the focus's update directly, with no pointer handling involved. The
 * last test goes through InputSource and the engine's own step instead. Both follow the same
 * order: input is set, the update reads it, then beginFrame closes the frame. Results are read
 * back from the focused widget and from click listeners.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"
#include "platform/input/UiFocus.h"
#include "platform/input/UiHitTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Button;
using engine::GameObject;
using engine::Selectable;
using engine::UiFocus;
using engine::Vec2;

namespace {

constexpr float uiFocusFrameSeconds = 1.0f / 60;

// A menu of buttons on one overlay canvas, driven by a controller at 60 frames a second.
//
//   New (600, 700)        Load (1000, 700)
//   Settings (600, 500)               Quit (1300, 500)
class UiFocusTest : public testing::Test {
protected:
    // Members are initialised in declaration order, so engine must come before canvas and canvas
    // before the buttons: makeCanvas() creates its object in engine, and button() parents to
    // canvas by default.
    engine::Engine engine;
    engine::InputState input;
    UiFocus focus;
    std::vector<std::string> clicks;
    GameObject& canvas = makeCanvas();
    Button& newGame = button("New", {600, 700});
    Button& load = button("Load", {1000, 700});
    Button& settings = button("Settings", {600, 500});
    Button& quit = button("Quit", {1300, 500});

    GameObject& makeCanvas() {
        GameObject& o = engine.createObject("Menu");
        o.addComponent<engine::Canvas>();
        return o;
    }
    // A null parent means the fixture's canvas, because a default argument cannot name a
    // non-static member. Positions are local to the parent. The listener keeps its own copy of the
    // name, since it outlives this call.
    Button& button(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent != nullptr ? parent : &canvas);
        o.transform().setLocalPosition({at.x, at.y, 0});
        o.addComponent<engine::Image>().size = {200, 80};
        Button& b = o.addComponent<Button>();
        b.addListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // beginFrame() comes after the update because tests set input between frames. Called first, it
    // would close the frame a press arrived in before the focus had looked at it.
    void frame() {
        focus.update(engine, input, uiFocusFrameSeconds);
        input.beginFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    // The d-pad pushed for one frame and let go.
    void push(const char* pad) {
        input.pressController(pad);
        frame();
        input.releaseController(pad);
        // This frame lets the focus see the release, so that the next push of the same button
        // counts as a new push and not as a held one.
        frame();
    }
    void pressA() { push("a"); }
    std::string focusedName() const { return focus.focused() != nullptr ? focus.focused()->gameObject().name() : "none"; }
};

// Each row of the table starts where the row before left the focus, so their order matters. The
// dpleft row is the telling one: from Quit (1300, 500), Load is about 360 away and Settings 700,
// yet Settings wins because it is level with Quit.
TEST_F(UiFocusTest, TheFirstPushShowsTheFocusTopLeftThenPushesMoveToTheNearestThatWay) {
    frame();
    EXPECT_EQ(focus.focused(), nullptr) << "no focus until the controller is used";
    struct Step {
        const char* pad;
        const char* expected;
    };
    const Step steps[] = {
        {"dpdown", "New"},       // shown where it starts, not moved
        {"dpright", "Load"},     // along the row
        {"dpright", "Quit"},     // the only one further right
        {"dpleft", "Settings"},  // along its row rather than up to the nearer Load
        {"dpup", "New"},
        {"dpup", "New"},         // nothing above: it stays
        {"dpdown", "Settings"},
        {"dpdown", "Settings"},  // nothing below
    };
    for (const Step& s : steps) {
        push(s.pad);
        EXPECT_EQ(focusedName(), s.expected) << s.pad;
    }
    EXPECT_TRUE(settings.focused()) << "the widget knows, for its ring";
    EXPECT_FALSE(newGame.focused());
    EXPECT_TRUE(clicks.empty()) << "moving presses nothing";
}

TEST_F(UiFocusTest, APressesTheFocusedButtonAndShowsItPressedWhileHeld) {
    pressA();
    EXPECT_EQ(focusedName(), "New");
    EXPECT_TRUE(clicks.empty()) << "A with nothing focused only shows the focus";

    push("dpright");
    input.pressController("a");
    frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Load"}));
    EXPECT_TRUE(load.pressed());
    frames(5);  // held: one click, still pressed
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(load.pressed());
    input.releaseController("a");
    frame();
    EXPECT_FALSE(load.pressed());

    // A focused toggle flips; a locked button is passed over.
    GameObject& o = engine.createObject("Music", &canvas);
    // Load at (1000, 700) has the focus. Music is 400 straight below it, while Quit is 200 down
    // and 300 across, about 360 away, so plain distance alone would have picked Quit.
    o.transform().setLocalPosition({1000, 300, 0});
    auto& music = o.addComponent<engine::Toggle>();
    settings.interactable = false;
    push("dpdown");
    EXPECT_EQ(focusedName(), "Music") << "straight down beats Quit down to the side";
    pressA();
    EXPECT_TRUE(music.isOn());
    push("dpleft");
    EXPECT_EQ(focusedName(), "New") << "the locked Settings, nearer, cannot take the focus";
}

TEST_F(UiFocusTest, ADialogKeepsTheFocusAndWhenItClosesTheFocusComesBack) {
    push("dpdown");
    push("dpright");
    ASSERT_EQ(focusedName(), "Load");

    // A full-screen dialog opens over the menu: the menu's buttons are shielded.
    engine::Image& shade = engine.createObject("Dialog", &canvas).addComponent<engine::Image>();
    shade.size = {1920, 1080};
    shade.gameObject().transform().setLocalPosition({960, 540, 0});
    // These are offsets from the shade's centre at (960, 540): Back ends up at (260, 940) and Ok
    // at (960, 240), which makes Back the top-left one.
    Button& back = button("Back", {-700, 400}, &shade.gameObject());
    Button& ok = button("Ok", {0, -300}, &shade.gameObject());
    // This listener runs beside the one that records the click. It switches off the dialog holding
    // the very button being pressed, so the focus has to cope with its widget vanishing during the
    // press.
    back.addListener([&shade] { shade.gameObject().setActive(false); });
    frame();
    EXPECT_EQ(focusedName(), "Back") << "the focus moved onto the dialog, at its top left";
    EXPECT_FALSE(load.focused());
    push("dpdown");
    EXPECT_EQ(focusedName(), "Ok");
    push("dpleft");
    push("dpright");
    push("dpup");
    EXPECT_EQ(focusedName(), "Back") << "the shielded menu is never reached";
    EXPECT_TRUE(back.focused());

    // Load had the focus when the dialog opened, but that place is not remembered: browsing starts
    // again at New.
    pressA();
    EXPECT_FALSE(shade.gameObject().activeSelf());
    EXPECT_EQ(focusedName(), "New") << "back on the menu, at its top left";
    EXPECT_FALSE(back.focused());
    EXPECT_FALSE(ok.focused());
}

TEST_F(UiFocusTest, AHeldPushRepeatsAfterADelayAndTheStickPushesLikeTheDpad) {
    // A long row of buttons.
    GameObject& row = engine.createObject("Row", &canvas);
    // Centres are 220 apart, at x = 100, 320, 540, 760 and so on, and cells are 200 wide. Straight
    // below Settings at x = 600, Cell2 is 60 to the side and Cell3 160, so Cell2 is next.
    for (int i = 0; i < 8; ++i) {
        button("Cell" + std::to_string(i), {100.0f + 220.0f * static_cast<float>(i), 100}, &row);
    }
    input.setControllerAxis("leftx", 0.3f);  // inside the threshold: nothing
    input.setControllerAxis("lefty", -0.3f);
    frames(3);
    EXPECT_EQ(focus.focused(), nullptr);

    // Negative lefty pushes down. The first push only shows the focus at New, and the next two
    // move it. The stick goes back to 0 for a frame in between, because a stick kept over is one
    // held push.
    input.setControllerAxis("lefty", -0.9f);
    frame();
    ASSERT_EQ(focusedName(), "New");
    input.setControllerAxis("lefty", 0);
    frame();
    input.setControllerAxis("lefty", -0.9f);
    frame();
    input.setControllerAxis("lefty", 0);
    frame();
    input.setControllerAxis("lefty", -0.9f);
    frame();
    input.setControllerAxis("lefty", 0);
    frame();
    ASSERT_EQ(focusedName(), "Cell2") << "down to Settings, then to the row";

    // Held right: one move at once, the next after the delay, then one per interval.
    input.pressController("dpright");
    frame();
    EXPECT_EQ(focusedName(), "Cell3");
    // The cast drops any fraction of a frame, and one more frame is taken off, so this stops just
    // short of the delay. The two frames that follow carry the time past it however the float
    // division rounded.
    const int beforeRepeat = static_cast<int>(UiFocus::repeatDelaySeconds / uiFocusFrameSeconds) - 1;
    frames(beforeRepeat);
    EXPECT_EQ(focusedName(), "Cell3") << "not yet";
    frames(2);
    EXPECT_EQ(focusedName(), "Cell4");
    frames(static_cast<int>(UiFocus::repeatIntervalSeconds / uiFocusFrameSeconds) + 1);
    EXPECT_EQ(focusedName(), "Cell5");
    input.releaseController("dpright");
    frames(60);
    EXPECT_EQ(focusedName(), "Cell5");
}

TEST_F(UiFocusTest, AFocusedSliderTakesPushesAlongItsBarAsStepsAndIsHeldMeanwhile) {
    GameObject& o = engine.createObject("Sensitivity", &canvas);
    o.transform().setLocalPosition({600, 300, 0});
    auto& slider = o.addComponent<engine::Slider>();
    // The range is 2 wide and the value starts at 0, so the 0.1 expected from one push is a
    // twentieth of the range.
    slider.minValue = -1;
    slider.maxValue = 1;
    std::vector<bool> held;
    slider.addPressListener([&held](bool down) { held.push_back(down); });
    push("dpdown");
    push("dpdown");
    push("dpdown");
    ASSERT_EQ(focusedName(), "Sensitivity");

    input.pressController("dpright");
    frame();
    EXPECT_FLOAT_EQ(slider.value(), 0.1f);
    EXPECT_TRUE(slider.pressed());
    input.releaseController("dpright");
    frame();
    EXPECT_FALSE(slider.pressed());
    push("dpleft");
    push("dpleft");
    EXPECT_FLOAT_EQ(slider.value(), -0.1f);
    EXPECT_EQ(focusedName(), "Sensitivity") << "left and right stay on the slider";
    EXPECT_EQ(held, (std::vector<bool>{true, false, true, false, true, false}));

    // Held, it keeps stepping and stays held in between.
    held.clear();
    input.pressController("dpright");
    // Long enough for the delay and one interval, plus two frames for the fraction the cast drops.
    // That gives three steps from -0.1: at once, after the delay and after the interval, ending at
    // 0.2.
    frames(static_cast<int>((UiFocus::repeatDelaySeconds + UiFocus::repeatIntervalSeconds) / uiFocusFrameSeconds) + 2);
    EXPECT_FLOAT_EQ(slider.value(), 0.2f) << "one step at once, then the repeats";
    input.releaseController("dpright");
    frame();
    EXPECT_EQ(held, (std::vector<bool>{true, false}));

    push("dpup");
    EXPECT_EQ(focusedName(), "Settings") << "up leaves it";
    EXPECT_FLOAT_EQ(slider.value(), 0.2f);
}

TEST_F(UiFocusTest, AFingerOrTheMouseComingDownHidesTheFocusAndPlayHasNone) {
    push("dpdown");
    ASSERT_TRUE(newGame.focused());
    // The touch lands clear of all the buttons, so it is the finger coming down that hides the
    // focus, not a press on a widget.
    input.beginTouch(0, {1800, 1000});
    frame();
    EXPECT_EQ(focus.focused(), nullptr);
    EXPECT_FALSE(newGame.focused());
    input.endTouch(0, {1800, 1000});
    frame();

    push("dpdown");
    ASSERT_TRUE(newGame.focused());
    input.setPointerLocked(true);  // first-person play: the controller plays, it does not browse
    input.pressController("a");
    frame();
    EXPECT_EQ(focus.focused(), nullptr);
    EXPECT_TRUE(clicks.empty());
    input.releaseController("a");
    push("dpdown");
    EXPECT_EQ(focus.focused(), nullptr);
}

TEST_F(UiFocusTest, AHudCanvasIsNeverBrowsed) {
    canvas.getComponent<engine::Canvas>()->controllerFocus = false;
    GameObject& menu = engine.createObject("Pause");
    menu.addComponent<engine::Canvas>().sortOrder = 5;
    // The four fixture buttons all lie higher than Resume, New and Settings also to its left, so
    // the up and left pushes below would reach them if their canvas were browsed.
    Button& resume = button("Resume", {960, 200}, &menu);
    push("dpup");
    EXPECT_EQ(focusedName(), "Resume");
    push("dpup");
    push("dpleft");
    EXPECT_EQ(focusedName(), "Resume") << "the HUD's buttons are not candidates";
    resume.gameObject().setActive(false);
    frame();
    EXPECT_EQ(focus.focused(), nullptr) << "nothing left to browse";
    pressA();
    EXPECT_TRUE(clicks.empty());
}

TEST(UiFocusInEngine, TheInputSourceRunsTheFocusEveryFrame) {
    engine::Engine engine;
    engine::InputSource& source = engine::InputSource::install(engine);
    GameObject& canvas = engine.createObject("Menu");
    canvas.addComponent<engine::Canvas>();
    GameObject& o = engine.createObject("Play", &canvas);
    o.transform().setLocalPosition({960, 540, 0});
    int clicked = 0;
    o.addComponent<Button>().addListener([&clicked] { ++clicked; });
    const auto step = [&] {
        engine.step(uiFocusFrameSeconds);
        source.state.beginFrame();
    };
    source.state.pressController("dpdown");
    step();
    source.state.releaseController("dpdown");
    step();
    source.state.pressController("a");
    step();
    EXPECT_EQ(clicked, 1);
    // Off for a cut-scene: no focus and no presses.
    source.pointerEnabled = false;
    // A goes up first so that the press below is a new one; otherwise the unchanged count could be
    // put down to a button that was already held.
    source.state.releaseController("a");
    step();
    EXPECT_EQ(source.focus.focused(), nullptr);
    source.state.pressController("a");
    step();
    EXPECT_EQ(clicked, 1);
}

} // namespace
