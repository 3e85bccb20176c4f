#include "platform/render/FontAtlas.h"

#include "platform/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {

namespace {
constexpr std::array<float, 4> buckets{16, 32, 64, 128};
constexpr int padding = 1;
constexpr int whiteBlock = 4;
} // namespace

struct FontAtlas::Impl {
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    float scale(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, pixelSize); }
};

std::filesystem::path FontAtlas::defaultFont() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

FontAtlas::FontAtlas(const std::filesystem::path& fontFile)
    : impl_(std::make_unique<Impl>()), pixels_(static_cast<std::size_t>(atlasSize) * atlasSize, 0) {
    std::ifstream in(fontFile, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open the font " + fontFile.string());
    }
    impl_->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(impl_->file.data(), 0);
    if (impl_->file.empty() || offset < 0 || stbtt_InitFont(&impl_->info, impl_->file.data(), offset) == 0) {
        throw std::runtime_error("not a TrueType font: " + fontFile.string());
    }
    stbtt_GetFontVMetrics(&impl_->info, &impl_->ascent, &impl_->descent, &impl_->lineGap);
    clear();
}

FontAtlas::~FontAtlas() = default;

void FontAtlas::clear() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    cache_.clear();
    for (int y = 0; y < whiteBlock; ++y) {
        std::fill_n(pixels_.begin() + y * atlasSize, whiteBlock, std::uint8_t{255});
    }
    whiteUv_ = (whiteBlock / 2.0f) / atlasSize;
    shelfX_ = whiteBlock + padding;
    shelfY_ = 0;
    shelfHeight_ = whiteBlock;
    full_ = false;
    dirty_ = true;
}

void FontAtlas::beginFrame() {
    if (full_) {
        clear();
    }
}

float FontAtlas::bucketFor(float pixelSize) {
    for (float b : buckets) {
        if (pixelSize <= b) {
            return b;
        }
    }
    return buckets.back();
}

float FontAtlas::ascent(float pixelSize) const { return static_cast<float>(impl_->ascent) * impl_->scale(pixelSize); }
float FontAtlas::descent(float pixelSize) const { return static_cast<float>(impl_->descent) * impl_->scale(pixelSize); }
float FontAtlas::lineHeight(float pixelSize) const {
    return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * impl_->scale(pixelSize);
}

bool FontAtlas::reserve(int w, int h, int& x, int& y) {
    if (shelfX_ + w + padding > atlasSize) {
        shelfY_ += shelfHeight_ + padding;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (w + padding > atlasSize || shelfY_ + h + padding > atlasSize) {
        return false;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + padding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

FontAtlas::Slot FontAtlas::rasterise(char32_t codepoint, float bucket) {
    int index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
    if (index == 0) {
        index = stbtt_FindGlyphIndex(&impl_->info, '?');
    }
    const float scale = impl_->scale(bucket);
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, index, &advance, &bearing);
    Slot slot{{}, bucket};
    slot.glyph.advance = static_cast<float>(advance) * scale;
    int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, index, scale, scale, &ix0, &iy0, &ix1, &iy1);
    const int w = ix1 - ix0;
    const int h = iy1 - iy0;
    int x = 0;
    int y = 0;
    if (w <= 0 || h <= 0) {
        return slot;  // a space
    }
    if (!reserve(w, h, x, y)) {
        if (!full_) {
            Log::warning("the glyph atlas is full; it starts again next frame");
        }
        full_ = true;
        return slot;
    }
    stbtt_MakeGlyphBitmap(&impl_->info, &pixels_[static_cast<std::size_t>(y * atlasSize + x)], w, h, atlasSize, scale,
                          scale, index);
    dirty_ = true;
    const float size = atlasSize;
    // stb's boxes run y down from the baseline; ours run y up.
    slot.glyph.x0 = static_cast<float>(ix0);
    slot.glyph.x1 = static_cast<float>(ix1);
    slot.glyph.y0 = static_cast<float>(-iy1);
    slot.glyph.y1 = static_cast<float>(-iy0);
    slot.glyph.u0 = static_cast<float>(x) / size;
    slot.glyph.u1 = static_cast<float>(x + w) / size;
    // Row 0 of the atlas is the top of the glyph: v0 is the glyph's top edge.
    slot.glyph.v0 = static_cast<float>(y) / size;
    slot.glyph.v1 = static_cast<float>(y + h) / size;
    return slot;
}

Glyph FontAtlas::glyph(char32_t codepoint, float pixelSize) {
    const float bucket = bucketFor(pixelSize);
    const auto bucketIndex = static_cast<std::uint64_t>(std::find(buckets.begin(), buckets.end(), bucket) - buckets.begin());
    const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 2) | bucketIndex;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        const Slot slot = rasterise(codepoint, bucket);
        if (full_) {
            return slot.glyph;  // not kept: the atlas starts again next frame
        }
        it = cache_.emplace(key, slot).first;
    }
    Glyph g = it->second.glyph;
    const float k = pixelSize / it->second.bucket;
    g.advance *= k;
    g.x0 *= k;
    g.x1 *= k;
    g.y0 *= k;
    g.y1 *= k;
    return g;
}

} // namespace engine
