#pragma once

#include "scenes/MenuLook.h"
#include "scenes/ShopStyle.h"
#include "scenes/WeaponModels.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentReader;
}

namespace vantrel {

// The sniper mode's menu scene (secondMode.json): its main panel, the mode and level panels, and
// the rifle shop's texts, prices, sniper-rifle models and look. The assault rifles the shop shows
// are the chapters' own (weapons.json, read beside it). Format: docs/sniper-menu.md.
class SecondModeContent {
public:
    static constexpr const char* fileName = "secondMode.json";
    static constexpr int rifleCount = 5;
    static constexpr int maxPrice = 100000000;
    static constexpr std::array<std::string_view, 10> buttonNames{
        "Play", "Weapons", "Upgrades", "MainMenu", "MusicOn", "MusicOff", "SoundOn", "SoundOff", "RateUs", "MoreGames"};
    static constexpr std::array<std::string_view, 4> panelNames{"Mode", "Level", "Weapons", "Upgrades"};
    static constexpr std::array<std::string_view, 2> modeNames{"Sniper", "Assault"};

    struct Title {
        std::string text;
        engine::Vec2 at;
        float fontSize = 0;
    };
    struct Coins {
        engine::Vec2 at;
        float fontSize = 0;
    };
    struct Levels {
        int sniperCount = 0;
        int assaultCount = 0;
        std::string caption;  // before the level's number, from 1
        std::string go;
        std::string loading;
    };
    struct ShopTexts {
        std::string sniperRifles;
        std::string assaultRifles;
        std::string power;
        std::string recoil;
        std::string stability;
        std::string maxZoom;
        std::string reload;
        std::string capacity;
        std::string cost;       // the upgrade panel's: the next level's price
        std::string levelCost;  // the weapons panel's: the table's cost of the level reached
        std::string nextLevel;
        std::string buy;
        std::string use;
        std::string upgrade;
        std::string buyUpgrade;
        std::string ok;
        std::string watchVideo;
    };
    struct Shop {
        ShopTexts texts;
        std::vector<int> sniperPrices;
        std::vector<int> assaultPrices;
        std::vector<WeaponModels::Model> sniperRifles;
        ShopStyle style;
    };

    MenuColors colors;
    Title title;
    Coins coins;
    std::map<std::string, ButtonLayout, std::less<>> buttons;
    ButtonLayout back;
    std::map<std::string, std::string, std::less<>> panelTitles;
    std::map<std::string, ButtonLayout, std::less<>> modes;
    Levels levels;
    Shop shop;
    // Read from the same folder.
    WeaponModels weaponModels;
    std::string storePage;
    std::string developerPage;

    const ButtonLayout& button(std::string_view name) const;

    // Throws engine::ContentError (file, field, value) for anything missing, mistyped or unknown.
    static SecondModeContent load(const std::filesystem::path& path);
    static SecondModeContent parse(std::string_view text, const std::string& fileName);

private:
    static void readMenu(const engine::ContentReader& r, SecondModeContent& out);
    static Levels readLevels(const engine::ContentReader& r);
    static Shop readShop(const engine::ContentReader& r);
    static ShopTexts readTexts(const engine::ContentReader& r);
    static std::vector<int> prices(const engine::ContentReader& r);
};

} // namespace vantrel
