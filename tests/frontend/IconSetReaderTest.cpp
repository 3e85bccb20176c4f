/*
 * Checks the shipped icon file from two sides. The first tests load it and look up sprites and
 * glyphs; the parameterised one spoils a fresh copy in one place, parses it, and expects a
 * ContentError carrying the file, the field, the value and a problem text. Since each broken case
 * starts from the shipped file, the paths in the table depend on entries such as the pistol and
 * rifle shapes staying there.
 */
#include "frontend/IconSetReader.h"
#include "platform/app/ContentFolder.h"
#include "platform/render/FontAtlas.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "store/ChapterWeaponTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

const std::string iconsFile = "icons.json";

nlohmann::json shippedIcons() { return nlohmann::json::parse(engine::ContentFile::readText(engine::ContentFolder::file(iconsFile))); }

TEST(ShippedIcons, EverySpriteTheHudNamesHasAPicture) {
    const engine::IconSet icons = IconSetReader::load(engine::ContentFolder::file(iconsFile));
    // The weapon switch shows one per model the shop can hand out; markers' arrows.
    std::vector<std::string> sprites{"arrow"};
    // The names come from the weapon table itself, so a model counted there without a picture
    // fails here; entry 0 of each model supplies the name.
    for (int i = 0; i < ChapterWeaponTable::pistolCount; ++i) {
        sprites.emplace_back(ChapterWeaponTable::pistol(i, 0)->name);
    }
    for (int i = 0; i < ChapterWeaponTable::assaultCount; ++i) {
        sprites.emplace_back(ChapterWeaponTable::assault(i, 0)->name);
    }
    for (const std::string& sprite : sprites) {
        const engine::Icon* icon = icons.forSprite(sprite);
        // Fatal, because the next line dereferences the icon.
        ASSERT_NE(icon, nullptr) << sprite;
        EXPECT_EQ(icon->kind, engine::Icon::Kind::Shape) << sprite << ": drawn without the icon font";
    }
    EXPECT_EQ(icons.forSprite("pause")->kind, engine::Icon::Kind::Glyph);
}

TEST(ShippedIcons, EveryGlyphIsInTheIconFont) {
    engine::FontAtlas atlas;
    // The font is installed on the machine, not read from the content folder, so its absence skips
    // the test instead of failing it.
    if (!atlas.hasIconFont()) {
        GTEST_SKIP() << "the icon font (fonts-font-awesome) is not installed";
    }
    const engine::IconSet icons = IconSetReader::load(engine::ContentFolder::file(iconsFile));
    const nlohmann::json doc = shippedIcons();
    for (const auto& [name, code] : doc["glyphs"].items()) {
        // The names come from the raw JSON and the code point from the parsed set, so a glyph lost
        // by the reader is noticed too.
        const engine::Icon* icon = icons.find(name);
        ASSERT_NE(icon, nullptr) << name;
        const std::optional<engine::Glyph> g = atlas.iconGlyph(icon->codepoint, 32);
        ASSERT_TRUE(g.has_value()) << name << " (" << code << ") is not in the font";
        EXPECT_TRUE(g->visible()) << name;
    }
}

// A broken copy of the shipped file and the error it must give.
struct IconFileBreak {
    const char* what;
    // The spoiled spot as a JSON pointer; `field` is the same spot as the error spells it, so
    // "/shapes/pistol/outlines/0/2/0" becomes "shapes.pistol.outlines[0][2][0]".
    const char* pointer;
    nlohmann::json value;
    const char* field;
    // The value as the error shows it: usually its JSON text, so strings keep their quotes, but a
    // list of the wrong length appears as its entry count.
    std::string valueShown;
};

// Found by googletest through the argument's namespace, so a failing case is reported by its
// description.
void PrintTo(const IconFileBreak& b, std::ostream* out) { *out << b.what; }

class BrokenIconFile : public ::testing::TestWithParam<IconFileBreak> {};

TEST_P(BrokenIconFile, NamesTheFileTheFieldAndTheValue) {
    const IconFileBreak& b = GetParam();
    nlohmann::json doc = shippedIcons();
    // Replaces the entry or, for a new name such as "colour", adds it.
    doc[nlohmann::json::json_pointer(b.pointer)] = b.value;
    try {
        IconSetReader::parse(doc.dump(), iconsFile);
        FAIL() << b.what << ": the file was accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.file(), iconsFile);
        EXPECT_EQ(e.field(), b.field) << e.what();
        EXPECT_EQ(e.value(), b.valueShown) << e.what();
        EXPECT_FALSE(e.problem().empty());
    }
}

// Three points on one line: enough points for an outline, but the enclosed area is 0.
const nlohmann::json sliver = nlohmann::json::parse("[[0, 0], [10, 10], [20, 20]]");
const nlohmann::json twoPoints = nlohmann::json::parse("[[0, 0], [10, 10]]");
const nlohmann::json iconTriangle = nlohmann::json::parse(R"({"size": [10, 10], "outlines": [[[0, 0], [10, 0], [0, 10]]], "holes": []})");

// 61516 is 0xf04c, so the number and "U+f04c" give the same code point in two forms that are both
// refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenIconFile,
    ::testing::Values(IconFileBreak{"a code outside the icon font's range", "/glyphs/pause", "f04", "glyphs.pause", "\"f04\""},
                    IconFileBreak{"a code that is not hexadecimal", "/glyphs/pause", "f0zz", "glyphs.pause", "\"f0zz\""},
                    IconFileBreak{"a code with a prefix", "/glyphs/pause", "U+f04c", "glyphs.pause", "\"U+f04c\""},
                    IconFileBreak{"a code as a number", "/glyphs/pause", 61516, "glyphs.pause", "61516"},
                    IconFileBreak{"a sprite naming no icon", "/sprites/MP-5", "revolver", "sprites.MP-5", "\"revolver\""},
                    IconFileBreak{"a point outside the box", "/shapes/pistol/outlines/0/2/0", 120, "shapes.pistol.outlines[0][2][0]", "120"},
                    IconFileBreak{"a point of three numbers", "/shapes/pistol/outlines/0/2", nlohmann::json::array({1, 2, 3}),
                           "shapes.pistol.outlines[0][2]", "a list of 3 entries"},
                    IconFileBreak{"an outline of two points", "/shapes/rifle/outlines/0", twoPoints, "shapes.rifle.outlines[0]",
                           "a list of 2 entries"},
                    IconFileBreak{"an outline enclosing nothing", "/shapes/arrow/holes/0", sliver, "shapes.arrow.holes[0]",
                           "[[0,0],[10,10],[20,20]]"},
                    IconFileBreak{"a shape with no outline", "/shapes/arrow/outlines", nlohmann::json::array(),
                           "shapes.arrow.outlines", "a list of 0 entries"},
                    IconFileBreak{"a box of no size", "/shapes/ammo/size", nlohmann::json::array({0, 10}), "shapes.ammo.size", "[0,10]"},
                    IconFileBreak{"a shape with a glyph's name", "/shapes/pause", iconTriangle, "shapes.pause", iconTriangle.dump()},
                    IconFileBreak{"an unknown field", "/shapes/grenade/colour", "green", "shapes.grenade.colour", "\"green\""}));

} // namespace
} // namespace vantrel::testing
