#pragma once

#include "scenes/ShopStyle.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentReader;
}

namespace vantrel {

// The weapon shop page of the main menu (weaponShop.json): its texts, the price of every weapon
// it sells (one per pistol and per assault rifle the shop browses) and its look. Format:
// docs/shops.md.
class WeaponShopContent {
public:
    static constexpr const char* fileName = "weaponShop.json";
    static constexpr int maxPrice = 100000000;

    struct Texts {
        std::string title;
        std::string pistols;
        std::string assaultRifles;
        std::string power;
        std::string recoil;
        std::string stability;
        std::string reload;
        std::string buy;
        std::string select;
        std::string notice;  // the not-enough-coins message
    };

    Texts texts;
    std::vector<int> pistolPrices;
    std::vector<int> assaultPrices;
    ShopStyle style;

    // Throws engine::ContentError (file, field, value) for anything missing, mistyped or unknown.
    static WeaponShopContent load(const std::filesystem::path& path);
    static WeaponShopContent parse(std::string_view text, const std::string& fileName);

private:
    static Texts textsOf(const engine::ContentReader& r);
    static std::vector<int> prices(const engine::ContentReader& r, int count);
};

} // namespace vantrel
