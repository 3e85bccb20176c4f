/*
 * Loads the shipped sniper level file and checks its contents, then checks that the same content
 * with one value spoiled is refused. Both parts start from the file name below. A row of the table
 * reaches the value it spoils by its path in the shipped data, so reordering or shortening that
 * data can break rows here.
 */
#include "content/BrokenFile.h"
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentFile.h"
#include "scenes/SniperLevelsContent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantrel::testing {
namespace {

const std::string sniperLevelsFile = "sniperLevels.json";

nlohmann::json shippedSniperLevels() {
    return nlohmann::json::parse(engine::ContentFile::readText(engine::ContentFolder::file(sniperLevelsFile)));
}

TEST(SniperLevelsContent, TheShippedFileHoldsSixSniperLevelsAndAtLeastFourAssaultLevels) {
    const SniperLevelsContent c = SniperLevelsContent::load(engine::ContentFolder::file(sniperLevelsFile));
    ASSERT_EQ(c.sniper.size(), 6u);
    EXPECT_GE(c.assault.size(), 4u);
    bool roams = false;
    for (const auto* levels : {&c.sniper, &c.assault}) {
        for (const SniperLevelsContent::Level& level : *levels) {
            EXPECT_GT(level.enemycount, 0);
            // The two bounds must differ, not merely be in order: a level with both at 5 would
            // fail.
            EXPECT_LT(level.spawnmin, level.spawnMax);
            EXPECT_FALSE(level.conversation.MC1.empty());
            EXPECT_FALSE(level.scenery.empty());
            // Gathered over both lists, because one level with roaming areas is enough; a level
            // without them is fine.
            roams = roams || !level.areaSpawners.empty();
        }
    }
    EXPECT_TRUE(roams) << "some scenery has roaming gorillas";
}

using contenttest::Broken;

class BrokenSniperLevels : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenSniperLevels, NamesTheFileTheFieldAndTheValue) {
    contenttest::expectRefused(GetParam(), shippedSniperLevels(), sniperLevelsFile, SniperLevelsContent::parse);
}

// Index 6 is one past the six shipped sniper levels, so an object put there makes seven, and the
// error names the list rather than an entry. The row with no value stands for a removed field and
// expects "(missing)".
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenSniperLevels,
    ::testing::Values(
        Broken{"an empty release window", "/sniper/0/spawnMax", 5, "sniper[0].spawnMax", "5"},
        Broken{"an unknown gorilla", "/assault/1/enemies/0", "yeti", "assault[1].enemies[0]", "\"yeti\""},
        Broken{"a roaming area of an unknown gorilla", "/sniper/1/areaSpawners/0/gorilla", "kong",
               "sniper[1].areaSpawners[0].gorilla", "\"kong\""},
        Broken{"a negative count", "/sniper/2/enemycount", -1, "sniper[2].enemycount", "-1"},
        Broken{"a missing reward", "/assault/0/LevelCompleteCoins", std::nullopt, "assault[0].LevelCompleteCoins",
               "(missing)"},
        Broken{"a seventh sniper level", "/sniper/6", nlohmann::json::object(), "sniper", "a list of 7 entries"},
        Broken{"no release point", "/sniper/0/spawnPoints", nlohmann::json::array(), "sniper[0].spawnPoints",
               "a list of 0 entries"},
        Broken{"a speaker on no side", "/sniper/0/conversation/0/side", "middle", "sniper[0].conversation[0].side",
               "\"middle\""}));

} // namespace
} // namespace vantrel::testing
