/*
 * Checks the shipped chapter map file and the errors given for broken copies of it. One test loads
 * the file as the game would and compares a few values that other tests rely on. The table then
 * changes one place per case and hands the result's checking to contenttest::expectRefused,
 * together with the file name and the parse function.
 */
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentFile.h"
#include "scenes/ChapterMapContent.h"

#include "content/BrokenFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace vantrel::testing {
namespace {

const std::string chapterMapFile = "chapterMap.json";

nlohmann::json shippedChapterMap() {
    return nlohmann::json::parse(engine::ContentFile::readText(engine::ContentFolder::file(chapterMapFile)));
}

TEST(ChapterMapContentFile, TheShippedFileNamesSevenChaptersWithTheEarlyOnesOpen) {
    const ChapterMapContent map = ChapterMapContent::load(engine::ContentFolder::file(chapterMapFile));
    ASSERT_EQ(map.chapters.size(), 7u);
    for (std::size_t c = 0; c < map.chapters.size(); ++c) {
        // Chapters 0, 1 and 2 must be open from the start and 3 to 6 closed; the map tests expect
        // the same split in a fresh game.
        EXPECT_EQ(map.chapters[c].openAtStart, c <= 2) << c << ": the later chapters open by progress";
    }
    EXPECT_FLOAT_EQ(map.loadingBarSeconds, 30);
}

// A broken copy of the shipped file and the error it must give.
using contenttest::Broken;

class BrokenChapterMapFile : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenChapterMapFile, NamesTheFileTheFieldAndTheValue) {
    contenttest::expectRefused(GetParam(), shippedChapterMap(), chapterMapFile, ChapterMapContent::parse);
}

using J = nlohmann::json;

// The field blamed can be wider or narrower than the place changed. Removing /chapters/6 leaves 6
// entries, so `chapters` itself is reported; a centre of [2000,480] is reported at centre[0], the
// coordinate beyond 1920, while an entry of [700,170] is reported whole.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenChapterMapFile,
    ::testing::Values(
        Broken{"a chapter too few", "/chapters/6", std::nullopt, "chapters", "a list of 6 entries", "exactly 7"},
        Broken{"an empty play caption", "/texts/play", J(""), "texts.play", "\"\"", "must not be empty"},
        Broken{"a typo", "/chapters/3/openAtstart", J(true), "chapters[3].openAtstart", "true", "not a field"},
        Broken{"a flag as text", "/chapters/0/openAtStart", J("yes"), "chapters[0].openAtStart", "\"yes\"",
               "true or false"},
        Broken{"a bar that never fills", "/loadingBarSeconds", J(0), "loadingBarSeconds", "0", "from 0.1 to"},
        Broken{"an entry wider than the list", "/layout/list/entry", J::array({700, 170}), "layout.list.entry",
               "[700,170]", "must fit in the viewport"},
        Broken{"a point off the screen", "/layout/levels/centre", J::array({2000, 480}), "layout.levels.centre[0]",
               "2000", "from 0 to 1920"},
        Broken{"no columns", "/layout/levels/columns", J(0), "layout.levels.columns", "0", "from 1 to 10"},
        Broken{"a colour out of range", "/colors/notice", J::array({2, 0, 0}), "colors.notice", "[2,0,0]", "0 to 1"}));

} // namespace
} // namespace vantrel::testing
