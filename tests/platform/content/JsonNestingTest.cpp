// A hostile file may nest lists a hundred thousand deep: it is refused while it is read, with the
// place it went too deep, and no error message ever walks more of a value than it prints.
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/content/JsonNesting.h"
#include "platform/content/JsonPreview.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

// Deep enough that code calling itself once per level risks running out of stack.
constexpr std::size_t hostileDepth = 100000;

// Depth 3 gives "[[[]]]": the innermost list is empty and counts as a level.
std::string nestedLists(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Depth 2 gives {"a":{"a":1}}, without spaces, exactly as dump() writes it.
std::string nestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) {
        text += R"({"a":)";
    }
    return text + "1" + std::string(depth, '}');
}

// The separator goes between parts only: "a" three times with "." gives "a.a.a".
std::string repeated(const std::string& part, int times, const std::string& separator = "") {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += (i == 0 ? "" : separator) + part;
    }
    return text;
}

TEST(JsonNestingTest, TooDeepIsRefusedWithTheFileThePathAndTheDepth) {
    constexpr int limit = JsonNesting::maxDepth;
    struct Case {
        const char* name;
        std::string text;
        std::string field; // where the first level past the limit starts
    };
    // The expected path leads to the first level past the limit. For lists at the top that is
    // limit steps of [0], since the outermost list has an empty path. In the second case the outer
    // object, the levels list and the object inside it use up three levels, which leaves limit - 3
    // steps after "stages".
    const Case cases[] = {
        {"lists at the top", nestedLists(hostileDepth), repeated("[0]", limit)},
        {"under fields and entries", R"({"levels": [1, {"stages": )" + nestedLists(hostileDepth) + "}]}",
         "levels[1].stages" + repeated("[0]", limit - 3)},
        {"objects", nestedObjects(hostileDepth), repeated("a", limit, ".")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ContentFile::parse(c.text, "/content/hostile.json");
            // Reached only when parse returns instead of throwing.
            ADD_FAILURE() << "a file nested " << hostileDepth << " deep was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "/content/hostile.json");
            EXPECT_EQ(e.field(), c.field);
            // The depth reported is one past the limit, not the full hundred thousand, which shows
            // that reading stopped there.
            EXPECT_EQ(e.value(), "depth " + std::to_string(limit + 1));
            // The limit is spelled out here, while the other checks follow maxDepth, so changing
            // the limit means changing this text too.
            EXPECT_NE(std::string(e.what()).find("more than 64 deep"), std::string::npos) << e.what();
        }
    }
}

// Together with the test above this fixes the boundary: exactly maxDepth levels pass, one more is
// refused. Comparing the dump with the input shows that no level was lost.
TEST(JsonNestingTest, TheDeepestAllowedFileReadsWhole) {
    const nlohmann::json lists = ContentFile::parse(nestedLists(JsonNesting::maxDepth), "lists.json");
    const nlohmann::json objects = ContentFile::parse(nestedObjects(JsonNesting::maxDepth), "objects.json");
    EXPECT_EQ(lists.dump(), nestedLists(JsonNesting::maxDepth));
    EXPECT_EQ(objects.dump(), nestedObjects(JsonNesting::maxDepth));
}

TEST(JsonNestingTest, SyntaxErrorsNameTheFileAndQuoteLittleOfTheInput) {
    // A string that is opened and never closed, so the parser takes in a million characters before
    // it can fail, and its own message would quote them.
    const std::string endless = "[\"" + std::string(1000000, 'z');
    // A list cut short, no input at all, and the endless string.
    for (const std::string& text : {std::string("[[1,"), std::string(), endless}) {
        try {
            ContentFile::parse(text, "broken.json");
            ADD_FAILURE() << "accepted: " << text.substr(0, 20);
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "broken.json");
            EXPECT_LT(std::string(e.what()).size(), 500u) << "the parser's quote of an endless string is cut";
        }
    }
}

TEST(JsonPreviewTest, ShowsTheSameTextAsTheFullDumpCutToTheLimit) {
    nlohmann::json wide = nlohmann::json::array();
    for (int i = 0; i < 20000; ++i) {
        wide.push_back({{"x", i}, {"name", "entry é " + std::to_string(i)}});
    }
    const nlohmann::json values[] = {
        42, 1.5, nullptr, true, "short", std::string(300, 'q'), nlohmann::json::parse(R"({"b": [1, {"c": "d"}], "a": 2})"),
        nlohmann::json::array(), nlohmann::json::object(), wide,
    };
    for (const nlohmann::json& value : values) {
        std::string full = value.dump();
        // Only longer texts get the dots; a dump of exactly 80 bytes is shown whole. substr counts
        // bytes, which works here because the "é" nearest the cut in the wide list ends at byte
        // 74.
        if (full.size() > 80) {
            full = full.substr(0, 80) + "...";
        }
        EXPECT_EQ(JsonPreview::of(value, 80), full);
    }
}

TEST(JsonPreviewTest, ACutInsideAUtf8CharacterStaysValidText) {
    // 79 bytes of ASCII, then a two-byte character straddling the cut.
    const std::string text = std::string(78, 'x') + "\xc3\xa9" + std::string(10, 'y');
    const std::string shown = JsonPreview::of(nlohmann::json(text), 80);
    // Only the bytes before the split character are fixed; what stands in its place is left open.
    EXPECT_EQ(shown.substr(0, 79), "\"" + std::string(78, 'x'));
    // dump() throws on invalid UTF-8, so it serves as the check.
    EXPECT_NO_THROW((void)nlohmann::json(shown).dump()) << "the preview must be valid UTF-8";
}

TEST(JsonPreviewTest, AValueTooDeepToDumpIsShownFromItsStart) {
    // Built directly, as code might: no parser limit stands in the way.
    nlohmann::json deep = 1;
    for (std::size_t i = 0; i < hostileDepth; ++i) {
        nlohmann::json outer = nlohmann::json::array();
        // Moved, not copied: a copy would walk the whole depth built so far in each round.
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_EQ(JsonPreview::of(deep, 80), std::string(80, '[') + "...");
    // A reader's error shows the value the same way.
    const auto file = std::make_shared<const std::string>("deep.json");
    try {
        // Asking a list for a text must throw. Building that error must not dump the whole value,
        // because dump() calls itself for each level.
        ContentReader(deep, file, "field").text(false);
        ADD_FAILURE() << "a list was read as a text";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.value(), std::string(80, '[') + "...");
        EXPECT_EQ(e.field(), "field");
    }
}

} // namespace
} // namespace engine
