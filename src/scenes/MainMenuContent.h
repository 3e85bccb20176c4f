#pragma once

#include "scenes/ChapterMapContent.h"
#include "scenes/SettingsContent.h"
#include "scenes/SkinCatalog.h"
#include "scenes/SkinShopContent.h"
#include "scenes/WeaponModels.h"
#include "scenes/WeaponShopContent.h"
#include "scenes/ConsentContent.h"
#include "scenes/DeploymentLinks.h"
#include "scenes/MenuLook.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vantrel {

// Everything "VantrelMainMenu" shows: its colours, the title, the coin label, the player card,
// the front's buttons, the frame of the panels the front opens and the exit question; with it,
// the consent dialog the privacy button shows (consent.json) and the addresses of the store
// links (deployment.json), both read from the same folder. The format is in docs/front-end.md.
class MainMenuContent {
public:
    static constexpr std::array<std::string_view, 13> buttonNames{
        "Play",    "WeaponShop", "SkinShop", "SecondMode", "Settings",  "MusicOn", "MusicOff",
        "SoundOn", "SoundOff",   "RateUs",   "MoreGames",  "Privacy",   "Exit"};
    // The panel roots under the menu's canvas, in the order they are built.
    static constexpr std::array<std::string_view, 4> panelNames{"ChapterMap", "WeaponShop", "SkinShop", "Settings"};

    struct Title {
        std::string text;
        engine::Vec2 at;
        float fontSize = 100;
    };
    struct Coins {
        engine::Vec2 at;
        float fontSize = 40;
    };
    struct PlayerCard {
        std::string caption;
        engine::Vec2 at;
        engine::Vec2 size;
        engine::Vec2 bar;
        float fontSize = 40;
    };
    struct ExitDialog {
        std::string question;
        std::string yes;
        std::string no;
    };

    MenuColors colors;
    Title title;
    Coins coins;
    PlayerCard card;
    std::map<std::string, ButtonLayout, std::less<>> buttons;
    ButtonLayout back;
    std::map<std::string, std::string, std::less<>> panelTitles;
    ExitDialog exit;
    ConsentContent consent;
    DeploymentLinks links;
    ChapterMapContent chapterMap;
    WeaponShopContent weaponShop;
    WeaponModels weaponModels;
    SkinShopContent skinShop;
    SkinCatalog skins;
    SettingsContent settings;

    const ButtonLayout& button(std::string_view name) const;

    // Reads and checks `path` and its consent.json, deployment.json, chapterMap.json and shop
    // neighbours (weaponShop.json, weapons.json, skinShop.json, skins.json) and settings.json. Throws
    // ContentError (file, field, value) for anything missing, mistyped, out of range or unknown.
    static MainMenuContent load(const std::filesystem::path& path);
    static MainMenuContent parse(std::string_view text, const std::string& fileName, ConsentContent consent,
                                 DeploymentLinks links);
};

} // namespace vantrel
