/*
 * Breaks one field at a time in a copy of the content folder and checks that loading the front
 * end's content refuses it with the exact file, field and value. Each table row is one test: SetUp
 * copies the shipped folder, the test rewrites a single file, and GameScenes::loadContent reads
 * the whole folder in this same process. The other files stay as shipped, so the error has to come
 * from the broken one.
 */
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentError.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;
using J = nlohmann::json;

// One field of a front-end content file broken, and the error it must give.
struct BrokenMenuField {
    // Serves as the failure text and, with its other characters replaced, as the test's name, so
    // it must differ between rows.
    const char* what;
    const char* file;
    // Written with slashes, as in /shop/sniperPrices/1, while the error's field for the same place
    // reads shop.sniperPrices[1].
    const char* pointer;
    J value;
    const char* field;
    // The value as JSON text, compared whole; a string therefore includes its quotes.
    const char* valueShown;
    // Only a part of the problem's text, so the rest of the wording may change without breaking
    // the row.
    const char* problem;
};

// gtest finds this by its name and the argument's type and uses it to print a parameter, so
// reports show the row's description instead of raw bytes.
void PrintTo(const BrokenMenuField& b, std::ostream* out) { *out << b.what; }

class BrokenMenuContent : public ::testing::TestWithParam<BrokenMenuField> {
protected:
    // Built from gtest's seed and the fixture's address, not from the test's name: the name of a
    // parameterised test contains a slash, which would make a nested folder.
    fs::path dir = fs::temp_directory_path() /
                   ("vantrel-menu-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)));

    // An old folder of the same name has to go first, because fs::copy reports an error for files
    // that exist. The copy makes dir itself, so only its parent is created here.
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir.parent_path());
        fs::copy(engine::ContentFolder::path(), dir, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_P(BrokenMenuContent, NamesTheFileTheFieldAndTheValue) {
    const BrokenMenuField& b = GetParam();
    const fs::path file = dir / b.file;
    // The temporary input stream is closed at the end of this statement, before the same file is
    // opened for writing.
    J doc = J::parse(std::ifstream(file));
    // Replaces the value or, where the object has no such member, adds it. That is how
    // /buttons/Shop becomes an extra button. A field is taken away by replacing the object round
    // it: /links is set to an object holding only privacyPolicy, so storePage is missing.
    doc[J::json_pointer(b.pointer)] = b.value;
    std::ofstream(file) << doc.dump(2);
    try {
        GameScenes::loadContent(dir);
        // Reached only if the load threw nothing. An exception other than ContentError isn't
        // caught here, and gtest reports it as a failure.
        FAIL() << b.what << ": accepted";
    } catch (const engine::ContentError& e) {
        // The error carries the full path inside the copied folder, not just the file's name.
        EXPECT_EQ(e.file(), file.string()) << e.what();
        EXPECT_EQ(e.field(), b.field) << e.what();
        EXPECT_EQ(e.value(), b.valueShown) << e.what();
        EXPECT_NE(e.problem().find(b.problem), std::string::npos) << e.what();
    }
}

// The shown values follow nlohmann's compact output, which sorts an object's keys: the Shop button
// is written caption first but expected as at, caption, icon, size. Quotes inside a string appear
// escaped, and a very long value ends in "...", as with the sniper's parts. For a list of the
// wrong length the error gives the count instead, such as "a list of 6 entries". Some rows break a
// rule between two places: a consent link must be in the links table, a table row must name a
// deployment link, and a bar 700 wide doesn't fit its card.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenMenuContent,
    ::testing::Values(
        BrokenMenuField{"a store link that is no web address", "deployment.json", "/links/storePage",
                        J("market://details?id=x"), "links.storePage", "\"market://details?id=x\"", "http or https"},
        BrokenMenuField{"a deployment link missing", "deployment.json", "/links", J::object({{"privacyPolicy", ""}}),
                        "links.storePage", "(missing)", "is required"},
        BrokenMenuField{"a body linking to a name the table lacks", "consent.json", "/body",
                        J("Read the <link=\"terms\">terms</link>."), "body", "\"Read the <link=\\\"terms\\\">terms</link>.\"",
                        "\"terms\", which the links table lacks"},
        BrokenMenuField{"a table row no link uses", "consent.json", "/links/terms", J("privacyPolicy"), "links.terms",
                        "\"privacyPolicy\"", "no link of the body"},
        BrokenMenuField{"a table row naming no deployment link", "consent.json", "/links/privacy", J("privacyPage"),
                        "links.privacy", "\"privacyPage\"", "deployment.json"},
        BrokenMenuField{"an empty answer", "consent.json", "/no", J(""), "no", "\"\"", "empty"},
        BrokenMenuField{"a colour out of range", "consent.json", "/colors/link", J({0.4, 1.7, 1.0}), "colors.link",
                        "[0.4,1.7,1.0]", "from 0 to 1"},
        BrokenMenuField{"a button with nothing on it", "mainMenu.json", "/buttons/Play/caption", J(""), "buttons.Play",
                        "{\"at\":[1380,660],\"caption\":\"\",\"icon\":\"\",\"size\":[600,160]}", "caption or an icon"},
        BrokenMenuField{"an icon the set lacks", "mainMenu.json", "/buttons/Settings/icon", J("gear"),
                        "buttons.Settings.icon", "\"gear\"", "one of"},
        BrokenMenuField{"a button off the screen", "mainMenu.json", "/buttons/Exit/at", J({2100, 90}), "buttons.Exit.at[0]",
                        "2100", "0 to 1920"},
        BrokenMenuField{"a button the menu does not have", "mainMenu.json", "/buttons/Shop",
                        J({{"caption", "SHOP"}, {"icon", "shop"}, {"at", {10, 10}}, {"size", {10, 10}}}), "buttons.Shop",
                        "{\"at\":[10,10],\"caption\":\"SHOP\",\"icon\":\"shop\",\"size\":[10,10]}", "not a field"},
        BrokenMenuField{"a panel without its title", "mainMenu.json", "/panels/titles/SkinShop", J(""),
                        "panels.titles.SkinShop", "\"\"", "empty"},
        BrokenMenuField{"an experience bar wider than its card", "mainMenu.json", "/playerCard/bar", J({700, 40}),
                        "playerCard.bar", "[700,40]", "fit inside"},
        BrokenMenuField{"a splash without its title", "splash.json", "/title", J(""), "title", "\"\"", "empty"},
        BrokenMenuField{"a rifle priced below nothing", "secondMode.json", "/shop/sniperPrices/1", J(-5),
                        "shop.sniperPrices[1]", "-5", "whole number from 0"},
        BrokenMenuField{"a price for a sixth assault rifle", "secondMode.json", "/shop/assaultPrices",
                        J({0, 900, 1400, 2000, 2800, 3600}), "shop.assaultPrices", "a list of 6 entries", "exactly 5"},
        BrokenMenuField{"a sniper rifle without its scope", "secondMode.json", "/shop/sniperRifles/2/parts",
                        J::array({{{"role", "receiver"}, {"shape", "box"}, {"position", {0, 0, 0}}, {"size", {0.1, 0.1, 0.1}},
                                   {"angles", {0, 0, 0}}, {"color", {1, 1, 1}}},
                                  {{"role", "barrel"}, {"shape", "box"}, {"position", {0, 0, 0.5}}, {"size", {0.1, 0.1, 0.1}},
                                   {"angles", {0, 0, 0}}, {"color", {1, 1, 1}}},
                                  {{"role", "stock"}, {"shape", "box"}, {"position", {0, 0, -0.3}}, {"size", {0.1, 0.1, 0.1}},
                                   {"angles", {0, 0, 0}}, {"color", {1, 1, 1}}}}),
                        "shop.sniperRifles[2].parts",
                        "[{\"angles\":[0,0,0],\"color\":[1,1,1],\"position\":[0,0,0],\"role\":\"receiver\",\"shape\":...",
                        "needs a part of role \"sights\""},
        BrokenMenuField{"a sub-mode without levels", "secondMode.json", "/levels/assaultCount", J(0),
                        "levels.assaultCount", "0", "whole number from 1"},
        BrokenMenuField{"a level panel without its go button's caption", "secondMode.json", "/levels/go", J(""),
                        "levels.go", "\"\"", "empty"},
        BrokenMenuField{"a mode button with nothing on it", "secondMode.json", "/modes/Assault/caption", J(""),
                        "modes.Assault", "{\"at\":[1300,540],\"caption\":\"\",\"icon\":\"\",\"size\":[560,300]}",
                        "caption or an icon"}),
    [](const ::testing::TestParamInfo<BrokenMenuField>& p) {
        // gtest allows only letters, digits and underscores in these names, so "a rifle priced
        // below nothing" becomes a_rifle_priced_below_nothing.
        std::string name = p.param.what;
        for (char& c : name) {
            // isalnum is undefined for negative values, which a plain char can hold, hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

} // namespace
} // namespace vantrel::testing
