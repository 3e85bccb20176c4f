#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/input/UiPointer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using engine::Button;
using engine::GameObject;
using engine::ScrollRect;
using engine::Vec2;

namespace {

// A 400 x 400 viewport centred on (960, 540) over a 400 x 1200 content of six 180-high buttons,
// 200 apart from the content's top. At the top (position 1) buttons 0 and 1 show, at 640 and 440.
class ScrollViewTest : public testing::Test {
protected:
    static constexpr float centreX = 960;

    engine::Engine engine;
    engine::InputState input;
    engine::UiPointer pointer;
    std::vector<std::string> clicks;
    GameObject& canvas = makeCanvas();
    ScrollRect& view = makeView();
    std::vector<Button*> buttons = makeButtons();

    GameObject& makeCanvas() {
        GameObject& o = engine.createObject("Canvas");
        o.addComponent<engine::Canvas>();
        return o;
    }
    ScrollRect& makeView() {
        GameObject& o = engine.createObject("List", &canvas);
        o.transform().setLocalPosition({centreX, 540, 0});
        auto& v = o.addComponent<ScrollRect>();
        v.size = {400, 400};
        v.contentSize = {400, 1200};
        v.content = &engine.createObject("Content", &o);
        v.setVerticalNormalizedPosition(1);
        return v;
    }
    std::vector<Button*> makeButtons() {
        std::vector<Button*> out;
        for (int i = 0; i < 6; ++i) {
            GameObject& o = engine.createObject("Entry" + std::to_string(i), view.content.get());
            o.transform().setLocalPosition({0, 500 - 200.0f * static_cast<float>(i), 0});
            auto& b = o.addComponent<Button>();
            b.size = {380, 180};
            b.addListener([this, i] { clicks.push_back(std::to_string(i)); });
            out.push_back(&b);
        }
        return out;
    }
    void frame() {
        pointer.update(engine, input);
        input.beginFrame();
    }
    void tap(float y) {
        input.beginTouch(0, {centreX, y});
        frame();
        input.endTouch(0, {centreX, y});
        frame();
    }
    // A finger down at `fromY`, moved in `steps` equal steps to `toY`, and lifted there.
    void drag(float fromY, float toY, int steps = 4) {
        input.beginTouch(0, {centreX, fromY});
        frame();
        for (int i = 1; i <= steps; ++i) {
            input.moveTouch(0, {centreX, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps)});
            frame();
        }
        input.endTouch(0, {centreX, toY});
        frame();
    }
    float worldY(int entry) const { return buttons[static_cast<std::size_t>(entry)]->gameObject().transform().position().y; }
};

TEST_F(ScrollViewTest, TheNormalisedPositionPlacesTheContent) {
    struct Case {
        float set;
        float expected;
        float entry0;  // where the first entry's centre ends up
    };
    const Case cases[] = {
        {1.0f, 1.0f, 640},   // top edge at the viewport's top
        {0.0f, 0.0f, 1440},  // bottom edge at the viewport's bottom
        {0.5f, 0.5f, 1040},
        {1.7f, 1.0f, 640},   // out of range: held at the ends
        {-2.0f, 0.0f, 1440},
    };
    for (const Case& c : cases) {
        view.setVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(worldY(0), c.entry0) << c.set;
    }
    view.setVerticalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.0f) << "a position that is no number changes nothing";

    view.contentSize = {400, 300};  // fits: stays centred whatever the position
    view.setVerticalNormalizedPosition(0.2f);
    EXPECT_FLOAT_EQ(view.content->transform().localPosition().y, 0.0f);
}

TEST_F(ScrollViewTest, OnlyWhatShowsInTheViewportCanBePressed) {
    tap(640);
    tap(240);  // entry 2 lies below the viewport
    EXPECT_EQ(clicks, (std::vector<std::string>{"0"}));

    view.setVerticalNormalizedPosition(0.75f);  // 200 further down the content
    tap(440);
    tap(840);  // entry 0 is now above the viewport
    EXPECT_EQ(clicks, (std::vector<std::string>{"0", "2"}));
}

TEST_F(ScrollViewTest, ADragMovesTheContentWithTheFingerAndClicksNothing) {
    input.beginTouch(0, {centreX, 640});
    frame();
    input.moveTouch(0, {centreX, 650});  // a shaky tap is still a tap
    frame();
    EXPECT_TRUE(buttons[0]->pressed());
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1.0f);
    input.moveTouch(0, {centreX, 840});
    frame();
    EXPECT_FALSE(buttons[0]->pressed());
    EXPECT_FLOAT_EQ(worldY(0), 840) << "the entry stays under the finger";
    input.endTouch(0, {centreX, 840});
    frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.75f);

    tap(440);
    EXPECT_EQ(clicks, (std::vector<std::string>{"2"}));
}

TEST_F(ScrollViewTest, DraggingStopsAtTheEnds) {
    drag(500, 100);  // pulling the top down: already there
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1.0f);
    drag(360, 730);
    drag(360, 730);
    drag(360, 730);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(worldY(5), 440) << "the last entry sits at the bottom of the viewport";
}

TEST_F(ScrollViewTest, LockedEntriesAndEmptySpaceDragToo) {
    buttons[0]->interactable = false;
    drag(640, 740);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.875f);
    drag(640, 740);  // now between two entries: only the viewport is there
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.75f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, ASliderInTheContentKeepsItsFinger) {
    GameObject& o = engine.createObject("Volume", view.content.get());
    o.transform().setLocalPosition({0, 400, 0});  // at 540 while the view is at the top
    auto& slider = o.addComponent<engine::Slider>();
    slider.size = {300, 40};
    input.beginTouch(0, {810, 540});
    frame();
    input.moveTouch(0, {1110, 640});
    frame();
    input.endTouch(0, {1110, 640});
    frame();
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderTheFreePointer) {
    input.setMousePosition({centreX, 540});
    input.addWheel(-1);  // towards the player: further down the list
    frame();
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1.0f - 120.0f / 800.0f);
    input.addWheel(1);
    frame();
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1.0f);

    input.addWheel(-1);
    input.setMousePosition({200, 540});  // beside the view
    frame();
    input.setMousePosition({centreX, 540});
    input.setPointerLocked(true);  // looking around in play, not scrolling
    input.addWheel(-1);
    frame();
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1.0f);
}

} // namespace
