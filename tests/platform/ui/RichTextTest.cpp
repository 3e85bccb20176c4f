/*
 * Checks rich text from its markup to its clicks. A table of strings goes through
 * RichTextMarkup::parse and is compared run by run, including markup that has to stay literal
 * text. The widget tests paint one text into a vertex list, find a link by its colour, and feed
 * touches at that window position through InputState and UiPointer. The links that report a click
 * collect in a shared list, so a press lands only if painter and pointer agree on the layout. The
 * last tests call clickLink directly and cover the lifetime of a connection.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/CanvasSpace.h"
#include "platform/input/InputState.h"
#include "platform/input/UiPointer.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/UiPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::Color;
using engine::GameObject;
using engine::RichText;
using engine::RichTextMarkup;
using engine::RichTextRun;
using engine::Vec2;

namespace {

// ---- The markup ----

struct Markup {
    // Becomes the test's name too, so two rows must not share it.
    const char* what;
    const char* text;
    // The expected result, in reading order; a run with an empty link is plain text.
    std::vector<RichTextRun> runs;
};

// GoogleTest finds this by argument lookup and prints the description instead of the raw bytes of
// the struct.
void PrintTo(const Markup& m, std::ostream* out) { *out << m.what; }


class RichTextMarkupCases : public testing::TestWithParam<Markup> {};

TEST_P(RichTextMarkupCases, SplitsTextIntoPlainRunsAndLinks) {
    const Markup& m = GetParam();
    const std::vector<RichTextRun> runs = RichTextMarkup::parse(m.text);
    // Has to be an assertion that stops the test: the loop indexes both lists by the same i.
    ASSERT_EQ(runs.size(), m.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, m.runs[i].text) << "run " << i;
        EXPECT_EQ(runs[i].link, m.runs[i].link) << "run " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RichTextMarkupCases,
    testing::Values(
        Markup{"plain text", "no links here", {{"no links here", ""}}},
        Markup{"a link between words", "Read our <link=\"privacy\">privacy policy</link>.",
               {{"Read our ", ""}, {"privacy policy", "privacy"}, {".", ""}}},
        Markup{"two links side by side", "<link=\"a\">A</link><link=\"b\">B</link>", {{"A", "a"}, {"B", "b"}}},
        Markup{"a link without its closing tag", "see <link=\"x\">this", {{"see <link=\"x\">this", ""}}},
        Markup{"an empty name", "<link=\"\">x</link>", {{"<link=\"\">x</link>", ""}}},
        Markup{"a stray closing tag", "a </link> b", {{"a </link> b", ""}}},
        Markup{"another tag", "<b>bold</b>", {{"<b>bold</b>", ""}}},
        Markup{"a link inside a link ends at the first close", "<link=\"a\">x <link=\"b\">y</link> z</link>",
               {{"x <link=\"b\">y", "a"}, {" z</link>", ""}}}),
    [](const testing::TestParamInfo<Markup>& p) {
        // GoogleTest accepts only letters, digits and underscores here, so "an empty name" becomes
        // "an_empty_name". The cast matters because isalnum is undefined for negative char values.
        std::string name = p.param.what;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// ---- Drawing and pressing ----

// One rich text on an overlay canvas, painted and pressed on a window that is not the reference
// size, so both the painter and the pointer have to scale.
class RichTextWidget : public testing::Test {
protected:
    // The blue channel doubles as a marker: the tests tell link vertices from the others by
    // comparing it alone, so the plain text must not share the value 0.9.
    static constexpr Color linkColor{0.1f, 0.2f, 0.9f, 1};
    static constexpr const char* both =
        "Please read the <link=\"privacy\">privacy policy</link> and the <link=\"terms\">terms</link> first.";

    // Owns the click connection, as a component that can be destroyed while the text lives on.
    struct Listener : engine::Behaviour {};

    // Must stay above canvas, whose initialiser already creates an object on it.
    engine::Engine engine;
    engine::Screen screen{1280, 720};
    engine::FontAtlas font;
    engine::InputState input;
    engine::UiPointer pointer;
    GameObject& canvas = engine.createObject("Canvas");
    RichText* text = nullptr;
    std::vector<std::string> clicked;

    void SetUp() override {
        canvas.addComponent<engine::Canvas>();
        GameObject& o = engine.createObject("Body", &canvas);
        o.transform().setLocalPosition({900, 500, 0});
        text = &o.addComponent<RichText>();
        text->text = both;
        text->fontSize = 40;
        text->size = {1600, 300};
        text->linkColor = linkColor;
        text->connectLinkClick(o.addComponent<Listener>(), [this](const std::string& link) { clicked.push_back(link); });
    }

    // Paints afresh at each call, so the vertices reflect the text as it is set at that moment.
    std::vector<engine::UiVertex> paint() {
        std::vector<engine::UiVertex> out;
        engine::UiPainter(font, out).paintOverlay(*canvas.getComponent<engine::Canvas>(), screen);
        return out;
    }
    // The window pixel in the middle of where one link is drawn: the same text painted with the
    // other link's words left plain, which lays out the same.
    Vec2 whereDrawn(const std::string& link) {
        text->text = link == "privacy"
                         ? "Please read the <link=\"privacy\">privacy policy</link> and the terms first."
                         : "Please read the privacy policy and the <link=\"terms\">terms</link> first.";
        // The box starts inside out, so the first matching vertex sets all four sides. With no
        // match x0 stays above x1, and the check below fails.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const engine::UiVertex& v : paint()) {
            if (v.b == linkColor.b) {
                x0 = std::min(x0, v.x);
                x1 = std::max(x1, v.x);
                y0 = std::min(y0, v.y);
                y1 = std::max(y1, v.y);
            }
        }
        // Both links must be back before the caller presses, or the other one could not be hit.
        text->text = both;
        EXPECT_LT(x0, x1) << link << " is drawn in the link colour";
        return {(x0 + x1) / 2, (y0 + y1) / 2};
    }
    // Each phase of the touch gets a frame of its own, so the pointer sees the finger land, move
    // and lift one after another.
    void press(Vec2 down, Vec2 up) {
        input.beginTouch(0, down);
        step();
        input.moveTouch(0, up);
        step();
        input.endTouch(0, up);
        step();
    }
    // The pointer reads the input first; beginFrame then opens the next frame for the following
    // event.
    void step() {
        pointer.update({canvas.getComponent<engine::Canvas>()}, input, screen);
        input.beginFrame();
    }
};

// The positions are measured before pressing, because whereDrawn swaps the text while it works.
TEST_F(RichTextWidget, ALinkIsPressedWhereItIsDrawn) {
    const Vec2 privacy = whereDrawn("privacy");
    const Vec2 terms = whereDrawn("terms");
    press(privacy, privacy);
    press(terms, terms);
    EXPECT_EQ(clicked, (std::vector<std::string>{"privacy", "terms"}));
}

TEST_F(RichTextWidget, APressMustBeginAndEndOnTheSameLink) {
    const Vec2 privacy = whereDrawn("privacy");
    const Vec2 terms = whereDrawn("terms");
    const Vec2 belowTheWords{privacy.x, privacy.y - 70};  // inside the text's box
    // Three presses that must stay silent: off any link throughout, from one link to another, and
    // from empty space onto a link.
    press(belowTheWords, belowTheWords);
    press(privacy, terms);
    press(belowTheWords, privacy);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(RichTextWidget, TheLinkPartIsDrawnInTheLinkColourAndUnderlined) {
    int linkVertices = 0;
    int textVertices = 0;
    for (const engine::UiVertex& v : paint()) {
        (v.b == linkColor.b ? linkVertices : textVertices) += 1;
    }
    // "privacy policy" and "terms": 18 letters, 6 vertices each, and two underlines.
    EXPECT_EQ(linkVertices, 18 * 6 + 2 * 6);
    // The plain words have 25 visible characters, so at 6 vertices each they give 150 against the
    // links' 120.
    EXPECT_GT(textVertices, linkVertices);
}

TEST_F(RichTextWidget, AClickNeedsALinkOfThatNameAndALiveText) {
    // The result tells whether the link could be clicked. Of the three calls only the middle one
    // may reach the listener.
    EXPECT_FALSE(text->clickLink("nowhere"));
    EXPECT_TRUE(text->clickLink("terms"));
    text->gameObject().setActive(false);
    EXPECT_FALSE(text->clickLink("terms"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"terms"}));
}

TEST_F(RichTextWidget, AConnectionEndsWithItsOwnerAndIsNotCopied) {
    GameObject& copy = engine.instantiate(text->gameObject());
    EXPECT_EQ(copy.getComponent<RichText>()->linkClickConnections(), 0u) << "live wiring stays with the original";
    engine.destroy(*text->gameObject().getComponent<Listener>());
    // A frame runs between the destruction and the check, so the engine can finish removing the
    // owner.
    engine.step(1.0f / 60);
    EXPECT_EQ(text->linkClickConnections(), 0u);
    // Still true with no connection left: the result speaks of the link, not of whether somebody
    // listened.
    EXPECT_TRUE(text->clickLink("privacy"));
    EXPECT_TRUE(clicked.empty()) << "nobody is called once the owner is gone";
}

} // namespace
