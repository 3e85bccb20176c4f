#pragma once

#include "scenes/ShopStyle.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// The skin shop page of the main menu (skinShop.json): its texts, how its not-enough-coins
// message pops up and goes, and its look. The skins themselves are skins.json's (SkinCatalog).
// Format: docs/shops.md.
class SkinShopContent {
public:
    static constexpr const char* fileName = "skinShop.json";

    struct Texts {
        std::string title;
        std::string buy;
        std::string select;
        std::string owned;
    };
    struct Notice {
        float popSeconds = 0.2f;   // from nothing to full size
        float holdSeconds = 1.2f;  // then shown this long, then gone
    };

    Texts texts;
    Notice notice;
    ShopStyle style;

    // Throws engine::ContentError (file, field, value) for anything missing, mistyped or unknown.
    static SkinShopContent load(const std::filesystem::path& path);
    static SkinShopContent parse(std::string_view text, const std::string& fileName);
};

} // namespace vantrel
