/*
 * Checks how an icon is found for a sprite and that shape ids are unique. A lookup goes through
 * the table filled by mapSprite and otherwise takes the sprite's name as the icon's own.
 */
#include "platform/render/IconSet.h"

#include <gtest/gtest.h>

namespace {

TEST(IconSet, ASpriteShowsTheIconItsTableNamesElseTheIconOfItsOwnName) {
    engine::IconSet set;
    set.addGlyph("pause", 0xF04C);
    set.addShape("pistol", {{100, 70}, {{{0, 0}, {100, 0}, {100, 70}}}, {}, 0});
    EXPECT_TRUE(set.mapSprite("MP-5", "pistol"));
    // The refused entry must leave nothing behind: C7 is expected to find no icon below.
    EXPECT_FALSE(set.mapSprite("C7", "revolver")) << "no such icon";

    struct Case {
        const char* sprite;
        const engine::Icon* expected;
    };
    const Case cases[] = {
        {"MP-5", set.find("pistol")},
        {"pause", set.find("pause")},
        {"pistol", set.find("pistol")},
        {"C7", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // Compares addresses, so the result must be the very icon the set holds.
        EXPECT_EQ(set.forSprite(c.sprite), c.expected) << c.sprite;
    }
    ASSERT_NE(set.find("pause"), nullptr);
    EXPECT_EQ(set.find("pause")->kind, engine::Icon::Kind::Glyph);
    EXPECT_EQ(set.find("pause")->codepoint, 0xF04Cu);
    EXPECT_EQ(set.find("pistol")->kind, engine::Icon::Kind::Shape);
}

TEST(IconSet, EveryShapeOfEverySetHasItsOwnId) {
    const engine::IconShape triangle{{1, 1}, {{{0, 0}, {1, 0}, {0, 1}}}, {}, 0};
    engine::IconSet a;
    engine::IconSet b;
    a.addShape("x", triangle);
    a.addShape("y", triangle);
    b.addShape("x", triangle);
    // The outlines are identical and x is used in both sets, so ids derived from outline or name
    // would collide.
    EXPECT_NE(a.find("x")->shape.id, a.find("y")->shape.id);
    EXPECT_NE(a.find("x")->shape.id, b.find("x")->shape.id) << "one atlas may draw shapes of both sets";
    EXPECT_NE(a.find("x")->shape.id, 0u);
}

} // namespace
