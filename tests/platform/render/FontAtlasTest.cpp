#include "platform/render/FontAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using engine::FontAtlas;

constexpr int atlasSide = FontAtlas::atlasSize;

std::uint8_t texel(const FontAtlas& atlas, int x, int y) { return atlas.pixels()[static_cast<std::size_t>(y) * atlasSide + x]; }

// The renderer sends only the dirty rows: a row that changed outside them would reach the
// screen stale, and a glyph's neighbouring row left unsent would bleed into its edge when
// filtered.
TEST(FontAtlas, DirtyRowsHoldEveryChangeAndEachGlyphsPadding) {
    FontAtlas atlas;
    const FontAtlas::Rows fresh = atlas.dirtyRows();
    EXPECT_EQ(fresh.first, 0);
    EXPECT_GT(fresh.end, 0) << "the white block";
    EXPECT_LT(fresh.end, 16) << "not the whole, still empty atlas";

    // One glyph at a time, at two sizes, enough of them to fill the first shelf and start others.
    int shelves = 0;
    int lastTop = -1;
    for (const float pixelSize : {30.0f, 100.0f}) {
        for (char32_t c = U'A'; c <= U'z'; ++c) {
            atlas.markUploaded();
            const std::vector<std::uint8_t> sent = atlas.pixels();
            const engine::Glyph g = atlas.glyph(c, pixelSize);
            const FontAtlas::Rows rows = atlas.dirtyRows();
            ASSERT_TRUE(g.visible());
            const int top = static_cast<int>(g.v0 * atlasSide);
            const int bottom = static_cast<int>(g.v1 * atlasSide);
            shelves += top != lastTop ? 1 : 0;
            lastTop = top;
            EXPECT_LE(rows.first, std::max(top - 1, 0)) << "the padding row above, at " << pixelSize;
            EXPECT_GE(rows.end, std::min(bottom + 1, atlasSide)) << "the padding row below, at " << pixelSize;
            for (int y = 0; y < atlasSide; ++y) {
                const auto row = static_cast<std::ptrdiff_t>(y) * atlasSide;
                if (!std::equal(sent.begin() + row, sent.begin() + row + atlasSide, atlas.pixels().begin() + row)) {
                    ASSERT_TRUE(y >= rows.first && y < rows.end) << "row " << y << " changed outside the dirty rows";
                }
            }
        }
    }
    EXPECT_GE(shelves, 2);

    atlas.markUploaded();
    atlas.glyph('A', 30);
    EXPECT_FALSE(atlas.dirty()) << "a glyph already in the atlas changes nothing";
}

// Full, it starts again: every row it had used is blank again (only the white block is left),
// though it only blanks the rows it used.
TEST(FontAtlas, StartingAgainBlanksEveryUsedRow) {
    FontAtlas atlas;
    std::size_t kept = 0;
    for (char32_t c = 0x21; c < 0x3000; ++c) {
        atlas.glyph(c, 128);
        if (atlas.cachedGlyphs() == kept && atlas.glyph(c, 128).visible()) {
            break;  // full: the glyph was drawn but not kept
        }
        kept = atlas.cachedGlyphs();
    }
    ASSERT_GT(kept, 100u);
    atlas.markUploaded();
    atlas.beginFrame();
    EXPECT_EQ(atlas.cachedGlyphs(), 0u);
    for (int y = 0; y < atlasSide; ++y) {
        for (int x = 0; x < atlasSide; ++x) {
            const bool white = x < 4 && y < 4;
            ASSERT_EQ(texel(atlas, x, y), white ? 255 : 0) << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(atlas.dirtyRows().first, 0);
    EXPECT_GE(atlas.dirtyRows().end, 4);
}

} // namespace
