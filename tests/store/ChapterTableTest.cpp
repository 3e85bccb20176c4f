/*
 * Pins the chapter table to a hand-written copy and checks how its rows reach the store. The first
 * two tests walk all chapters, using the chapter index to pick the matching entry of expectedRows.
 * The others cover what a fresh store selects and what an index outside the table returns.
 */
#include "store/ChapterTable.h"

#include "store/StoreFixture.h"

#include <optional>
#include <string_view>

namespace vantrel {
namespace {

using ChapterTableTest = testing::StoreTest;

// What one row must hold. unlockedBy is the index of another chapter, or empty where the row names
// none; the last entry, chapter 6, names chapter 4.
struct Expected {
    std::string_view scene;
    std::string_view progressKey;
    std::string_view selectedKey;
    std::string_view screen;
    std::string_view levelList;
    std::optional<ChapterIndex> unlockedBy;
};

// Stored progress depends on these exact pairings (chapter 1 plays the snow scene but counts
// under "DesertLevel").
const Expected expectedRows[ChapterTable::count] = {
    {"rainGame Scene", "RainLevel", "RainLevelSelected", "Van_trel_RainLevel", "level_contentsch1",
     std::nullopt},
    {"snowGame Scene", "DesertLevel", "DesertLevelSelected", "vantrel_DesertLevelSelection",
     "level_contentsch2", std::nullopt},
    {"Forest Game Scene", "SnowLevel", "SnowLevelSelected", "Vantrel_SnowLevelSelectionScript",
     "level_contentsch3", std::nullopt},
    {"desertGame Scene", "CityLevel", "CityLevelSelected", "vantrel_CityLevelScript",
     "level_contentsch4", 0},
    {"Scifi Game Scene", "ScifiLevel", "ScifiLevelSelected", "vantrel_sificscene",
     "level_contentsch5", 1},
    {"TDM_Mode", "TDMLevel", "TDMLevelSelected", "Vantrol_TDM", "level_contentsch6", 2},
    {"TDM Game Scene", "TDMnewLevel", "TDMnewLevelSelected", "new_tdm", "level_contentsch7", 4},
};

TEST_F(ChapterTableTest, EachChapterMapsToItsSceneKeysAndScreens) {
    for (ChapterIndex chapter = 0; chapter < ChapterTable::count; ++chapter) {
        SCOPED_TRACE(chapter);
        const ChapterRow* row = ChapterTable::find(chapter);
        // Stops the test on a missing row, since the checks below dereference it.
        ASSERT_NE(row, nullptr);
        const Expected& e = expectedRows[chapter];
        EXPECT_EQ(row->sceneName, e.scene);
        EXPECT_EQ(row->progressKey, e.progressKey);
        EXPECT_EQ(row->selectedLevelKey, e.selectedKey);
        EXPECT_EQ(row->levelButtonScreen, e.screen);
        EXPECT_EQ(row->levelListName, e.levelList);
        EXPECT_EQ(row->unlockedBy, e.unlockedBy);
    }
    EXPECT_EQ(ChapterTable::unlockProgress, 7);
}

// The mission manager goes through the row's accessors; they must use the row's own keys.
TEST_F(ChapterTableTest, RowAccessorsReadAndWriteTheRowsKeys) {
    for (ChapterIndex chapter = 0; chapter < ChapterTable::count; ++chapter) {
        SCOPED_TRACE(chapter);
        const ChapterRow& row = *ChapterTable::find(chapter);
        const std::string_view progressKey = expectedRows[chapter].progressKey;
        const std::string_view selectedKey = expectedRows[chapter].selectedKey;

        // The two values differ from each other and from chapter to chapter, so swapped keys are
        // noticed: chapter 3 writes 5 as progress and 4 as selected level.
        row.setProgress(chapter + 2);
        row.setSelectedLevel(chapter + 1);
        EXPECT_EQ(raw().getInt(progressKey), chapter + 2);
        EXPECT_EQ(raw().getInt(selectedKey), chapter + 1);

        // Now the other direction. For no chapter do 9 and 8 match what the setters stored above,
        // so the getters must really read the store again.
        raw().setInt(progressKey, 9);
        raw().setInt(selectedKey, 8);
        EXPECT_EQ(row.getProgress(), 9);
        EXPECT_EQ(row.getSelectedLevel(), 8);
        // Cleared so that a later chapter reading this one's keys by mistake would get 0 and not
        // the expected 9 or 8.
        raw().setInt(progressKey, 0);
        raw().setInt(selectedKey, 0);
    }
}

TEST_F(ChapterTableTest, AFreshInstallPlaysLevelZeroOfTheRainScene) {
    // Nothing in this test sets the key, so it has to read as 0 for the first row to be found.
    const ChapterRow* row = ChapterTable::find(raw().getInt("w"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->sceneName, "rainGame Scene");
    EXPECT_EQ(row->getProgress(), 0);
    EXPECT_EQ(row->getSelectedLevel(), 0);
}

TEST_F(ChapterTableTest, AnIndexOutsideTheSevenChaptersHasNoRow) {
    // -1 and 7 lie directly beside the valid range 0 to 6. They must give null and not the nearest
    // row.
    for (ChapterIndex chapter : {-1, 7, 100}) {
        EXPECT_EQ(ChapterTable::find(chapter), nullptr) << chapter;
    }
}

} // namespace
} // namespace vantrel
