/*
 * Checks that the chapter parser accepts the shipped rain game file and refuses broken ones with
 * an error precise enough to find the mistake. A table of single changes drives one parameterised
 * test: a case is applied to a fresh copy of the shipped JSON, written back to text and parsed,
 * and the ContentError it raises is compared with the case. The remaining tests cover text that
 * cannot be parsed, a path that cannot be read, and how the shipped levels grow. Because the cases
 * start from the shipped content, editing that content can change which error a case meets.
 */
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "scenes/ChapterContent.h"

#include "content/JsonEdit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

const std::string rainGameFile = "rainGame.json";

// Reads and parses the file again on every call, so a change made for one case cannot reach the
// next.
nlohmann::json shippedRainGame() {
    return nlohmann::json::parse(engine::ContentFile::readText(engine::ContentFolder::file(rainGameFile)));
}

// A broken copy of the shipped chapter and the error it must give.
struct RainGameBreak {
    // Also becomes part of the test's name, so it must stay unique after spaces and punctuation
    // have been replaced by underscores.
    const char* what;
    // JSON pointer to change; with no value the field is removed.
    const char* pointer;
    std::optional<nlohmann::json> value;
    // Where the error puts the blame, written with dots and indices. It can differ from `pointer`:
    // removing /weapons/rifles/7 is reported at weapons.rifles, whose length is then wrong.
    const char* field;
    // The value as the error prints it: compact JSON such as [1.2,0,0], "(missing)" for an absent
    // field, or a length such as "a list of 2 entries" where the number of entries is wrong.
    const char* valueShown;
    // A fragment of the explanation. The test searches for it, so the wording around it may
    // change.
    const char* problem;
};

// GoogleTest finds this by argument-dependent lookup and prints the description when a case fails,
// instead of the struct's raw bytes. It has to stay in the namespace of RainGameBreak to be found.
void PrintTo(const RainGameBreak& b, std::ostream* out) { *out << b.what; }

// Goes back to text because parse() takes text. Numbers come out in the library's own form, which
// is why J(1e300) is expected as 1e+300.
std::string brokenText(const RainGameBreak& b) {
    const nlohmann::json doc = contenttest::withChange(shippedRainGame(), b.pointer, b.value);
    return doc.dump();
}

class BrokenChapterFile : public ::testing::TestWithParam<RainGameBreak> {};

TEST_P(BrokenChapterFile, NamesTheFileTheFieldAndTheValue) {
    const RainGameBreak& b = GetParam();
    try {
        // Must throw: reaching the next line means the broken file was accepted. An exception of
        // another type is not caught here, and GoogleTest reports it as a failure.
        ChapterContent::parse(brokenText(b), rainGameFile);
        FAIL() << b.what << ": the file was accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.file(), rainGameFile);
        EXPECT_EQ(e.field(), b.field) << e.what();
        EXPECT_EQ(e.value(), b.valueShown) << e.what();
        EXPECT_NE(e.problem().find(b.problem), std::string::npos) << e.what();
        // The parts are checked one by one above; what() must also carry the file, the field and
        // the value together, since it may be the one string that gets logged.
        const std::string message = e.what();
        EXPECT_NE(message.find(rainGameFile), std::string::npos);
        EXPECT_NE(message.find(b.field), std::string::npos);
        EXPECT_NE(message.find(b.valueShown), std::string::npos);
    }
}

using J = nlohmann::json;

// Each row changes one place in a valid chapter, so the expected error has a single cause. Some
// rows depend on the shipped geometry: moving point 1 of westYard to [-34,0,-22] is blamed on
// point 0, where the leg that now crosses arena.walls.boxes[3] begins. The row that puts an empty
// object at /levels/10 expects the length of `levels` to be reported, not the fields the new level
// lacks. Points are written [-12,0,-14] as a value but [-34, 0, -22] inside the problem text.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenChapterFile,
    ::testing::Values(
        RainGameBreak{"no levels", "/levels", std::nullopt, "levels", "(missing)", "is required"},
        RainGameBreak{"a nested field missing", "/player/health", std::nullopt, "player.health", "(missing)", "is required"},
        RainGameBreak{"a typo beside a field", "/player/helth", J(100), "player.helth", "100", "not a field"},
        RainGameBreak{"text for a number", "/player/health", J("lots"), "player.health", "\"lots\"", "must be a number"},
        RainGameBreak{"a number out of range", "/player/health", J(0), "player.health", "0", "from 1 to"},
        RainGameBreak{"too large for a float", "/enemyTemplates/rifleman/health", J(1e300),
               "enemyTemplates.rifleman.health", "1e+300", "finite"},
        RainGameBreak{"a fraction for a count", "/player/spareRounds", J(2.5), "player.spareRounds", "2.5", "whole number"},
        RainGameBreak{"a colour channel above 1", "/look/sky", J::array({1.2, 0, 0}), "look.sky", "[1.2,0,0]", "colour channel"},
        RainGameBreak{"a position of two numbers", "/levels/0/playerSpawn/position", J::array({0, 0}),
               "levels[0].playerSpawn.position", "a list of 2 entries", "exactly 3"},
        RainGameBreak{"a spawn off the floor", "/levels/0/playerSpawn/position", J::array({100, 0, 0}),
               "levels[0].playerSpawn.position", "[100,0,0]", "floor"},
        RainGameBreak{"fog that ends before it starts", "/look/fog/end", J(10), "look.fog.end", "10", "from 20"},
        RainGameBreak{"a shadow map too large", "/look/shadows/resolution", J(8192), "look.shadows.resolution", "8192",
               "from 64 to 4096"},
        RainGameBreak{"an eleventh level", "/levels/10", J::object(), "levels", "a list of 11 entries", "1 to 10"},
        RainGameBreak{"a level without stages", "/levels/0/stages", J::array(), "levels[0].stages", "a list of 0 entries", "at least 1"},
        RainGameBreak{"a stage without enemies", "/levels/0/stages/1/enemySlots", J::array(),
               "levels[0].stages[1].enemySlots", "a list of 0 entries", "at least 1"},
        RainGameBreak{"a route that does not exist", "/levels/0/stages/0/enemySlots/1/waypoints", J("plazza"),
               "levels[0].stages[0].enemySlots[1].waypoints", "\"plazza\"", "no waypoint list"},
        RainGameBreak{"an enemy template that does not exist", "/levels/2/enemyTemplates/0", J("ninja"),
               "levels[2].enemyTemplates[0]", "\"ninja\"", "no enemy template"},
        RainGameBreak{"a level without templates", "/levels/4/enemyTemplates", J::array(), "levels[4].enemyTemplates",
               "a list of 0 entries", "at least 1"},
        RainGameBreak{"a route without points", "/waypointLists/plaza", J::array(), "waypointLists.plaza", "a list of 0 entries", "at least 1"},
        RainGameBreak{"an empty objective", "/levels/3/stages/2/objective", J(""), "levels[3].stages[2].objective", "\"\"",
               "empty"},
        RainGameBreak{"a rifle model missing", "/weapons/rifles/7", std::nullopt, "weapons.rifles", "a list of 7 entries", "exactly 8"},
        RainGameBreak{"a start facing away from the first enemies", "/levels/1/playerSpawn/yaw", J(-130),
               "levels[1].playerSpawn.yaw", "-130", "face its first stage's enemies"},
        RainGameBreak{"an unknown kill camera", "/killCamera", J("slowmo"), "killCamera", "\"slowmo\"", "one of"},
        RainGameBreak{"a list where an object belongs", "/arena/crates", J::array(), "arena.crates", "[]", "object"},
        RainGameBreak{"a decoration of no known kind", "/decorations/items/0/kind", J("fountain"), "decorations.items[0].kind",
               "\"fountain\"", "one of"},
        RainGameBreak{"a field of another kind of decoration", "/decorations/items/1/effect", J("steam"),
               "decorations.items[1].effect", "\"steam\"", "not a field"},
        RainGameBreak{"a spinner turning about nothing", "/decorations/items/1/axis", J::array({0, 0, 0}),
               "decorations.items[1].axis", "[0,0,0]", "not zero"},
        RainGameBreak{"gestures without triggers", "/decorations/items/6/triggers", J::array(),
               "decorations.items[6].triggers", "a list of 0 entries", "at least 1"},
        RainGameBreak{"gestures waiting less long at most than at least", "/decorations/items/6/maxSeconds", J(0.5),
               "decorations.items[6].maxSeconds", "0.5", "from 1"},
        RainGameBreak{"a route of one point", "/decorations/items/7/points", J::array({J::array({0, 12, 0})}),
               "decorations.items[7].points", "a list of 1 entries", "at least 2"},
        RainGameBreak{"a model shape of no known mesh", "/decorations/items/0/model/0/mesh", J("cone"),
               "decorations.items[0].model[0].mesh", "\"cone\"", "one of"},
        RainGameBreak{"an unknown prop shape", "/arena/props", J::array({{{"shape", "cone"}, {"color", {1, 1, 1}}, {"emissive", false},
                                                                   {"items", J::array()}}}),
               "arena.props[0].shape", "\"cone\"", "one of"},
        // Enemies walk their routes in straight lines.
        RainGameBreak{"a route point inside a wall", "/waypointLists/northWatch/0", J::array({-22, 0, 12}),
               "waypointLists.northWatch[0]", "[-22,0,12]", "no room for an enemy: arena.walls.boxes[0] is in the way"},
        RainGameBreak{"a route leg through a wall", "/waypointLists/westYard/1", J::array({-34, 0, -22}),
               "waypointLists.westYard[0]", "[-12,0,-14]", "to the next point of its route, [-34, 0, -22]: arena.walls.boxes[3]"},
        RainGameBreak{"a slot walled off from its route", "/levels/0/stages/1/enemySlots/0",
               J({{"position", {-24, 0, 2}}, {"yaw", 180}, {"waypoints", "courtyardNorth"}}),
               "levels[0].stages[1].enemySlots[0].position", "[-24,0,2]",
               "onto its route \"courtyardNorth\": to its first point [-8, 0, 22]: arena.walls.boxes[0]"},
        RainGameBreak{"a slot inside a crate", "/levels/0/stages/1/enemySlots/0/position", J::array({9, 0, -4}),
               "levels[0].stages[1].enemySlots[0].position", "[9,0,-4]", "no room for an enemy: arena.crates.boxes[2]"},
        RainGameBreak{"a start against the boundary", "/levels/0/playerSpawn/position", J::array({0, 0, -39.8}),
               "levels[0].playerSpawn.position", "[0,0,-39.8]", "no room for the player: arena.boundary"}),
    [](const ::testing::TestParamInfo<RainGameBreak>& param) {
        // GoogleTest accepts letters, digits and underscores in a parameter name, so "a number out
        // of range" becomes a_number_out_of_range. Two descriptions that differ in punctuation
        // alone would collide.
        std::string name = param.param.what;
        for (char& c : name) {
            // isalnum is undefined for a negative argument, which a plain char can be; the cast
            // rules that out.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(ChapterContentFile, TextThatIsNotJsonIsReportedWithTheParsersPlace) {
    try {
        // The array is never closed, so no document exists and there is no field to blame. The
        // message speaks of "the file" instead, and the problem carries the JSON parser's own
        // text.
        ChapterContent::parse("{ \"levels\": [", rainGameFile);
        FAIL();
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.file(), rainGameFile);
        EXPECT_NE(std::string(e.what()).find("the file"), std::string::npos) << e.what();
        EXPECT_NE(e.problem().find("parse error"), std::string::npos) << e.what();
    }
}

TEST(ChapterContentFile, ANumberTooLargeToParseIsAnErrorNotACrash) {
    // Edited as text because a json number cannot hold 1e999: the largest double is about 1.8e308,
    // and dump() writes infinity as null.
    std::string text = shippedRainGame().dump();
    const std::string healthField = "\"health\":100";
    // dump() puts no space after the colon, so the search text matches its output. The first match
    // is replaced, whichever object it belongs to. If the shipped file had no such value, find()
    // would give npos and replace() would throw, failing the test rather than passing it on
    // unchanged text.
    text.replace(text.find(healthField), healthField.size(), "\"health\":1e999");
    EXPECT_THROW(ChapterContent::parse(text, rainGameFile), engine::ContentError);
}

TEST(ChapterContentFile, AFileThatCannotBeReadNamesItsPath) {
    try {
        // With load() the error names the full path it was given, whereas parse() reports the name
        // passed beside the text.
        ChapterContent::load("/nonexistent/folder/rainGame.json");
        FAIL();
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.file(), "/nonexistent/folder/rainGame.json");
        EXPECT_EQ(e.problem(), "cannot be read");
    }
}

TEST(ChapterContentFile, TheShippedChapterEscalatesFromAShortFirstLevel) {
    const ChapterContent c = ChapterContent::load(engine::ContentFolder::file(rainGameFile));
    // Has to be an ASSERT: levels[9] is indexed further down, and a shorter list must stop the
    // test first.
    ASSERT_EQ(c.levels.size(), 10u);
    // Gives the number of enemy slots in each stage, in stage order: two stages with 2 and 3
    // enemies give {2, 3}, a total of 5 for the level.
    const auto slots = [](const ChapterContent::Level& level) {
        std::vector<std::size_t> out;
        for (const auto& stage : level.stages) out.push_back(stage.enemySlots.size());
        return out;
    };
    EXPECT_EQ(slots(c.levels[0]), (std::vector<std::size_t>{2, 3}));
    std::size_t before = 0;
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
        std::size_t total = 0;
        for (std::size_t n : slots(c.levels[i])) total += n;
        // Equal totals pass, so a level may repeat the size of the one before it but not shrink.
        // `before` starts at 0, which lets the first level through.
        EXPECT_GE(total, before) << "level " << i << " has fewer enemies than the one before it";
        before = total;
    }
    EXPECT_GT(c.levels[9].stages.size(), c.levels[0].stages.size());
}

} // namespace
} // namespace vantrel::testing
