#pragma once

#include <string>
#include <string_view>

// Every preference key of both game modes. These strings are the saved data of real players:
// never rename one, even where the name looks wrong (the chapter keys do not follow their scenes).
namespace vantrel::PrefKeys {

// Coins, experience, start-up flags.
inline constexpr std::string_view cash = "Cash";
inline constexpr std::string_view gamePlayerLevel = "GamePlayerLevel";
inline constexpr std::string_view firstTime = "FirstTime";
inline constexpr std::string_view gamePlayToWeaponScreen = "GamePlayToWeaponScreen";
inline constexpr std::string_view termsShown = "TermsShown";
inline constexpr std::string_view userConsent = "userConsent";

// Chapter choice: "w" is the ChapterIndex itself, "chapter" the copy the reward screen reads.
inline constexpr std::string_view chapterIndex = "w";
inline constexpr std::string_view chapterSelected = "chapter";

// Chapter progress and selected level, chapters 0 to 6.
inline constexpr std::string_view rainLevel = "RainLevel";
inline constexpr std::string_view desertLevel = "DesertLevel";
inline constexpr std::string_view snowLevel = "SnowLevel";
inline constexpr std::string_view cityLevel = "CityLevel";
inline constexpr std::string_view scifiLevel = "ScifiLevel";
inline constexpr std::string_view tdmLevel = "TDMLevel";
inline constexpr std::string_view tdmNewLevel = "TDMnewLevel";
inline constexpr std::string_view rainLevelSelected = "RainLevelSelected";
inline constexpr std::string_view desertLevelSelected = "DesertLevelSelected";
inline constexpr std::string_view snowLevelSelected = "SnowLevelSelected";
inline constexpr std::string_view cityLevelSelected = "CityLevelSelected";
inline constexpr std::string_view scifiLevelSelected = "ScifiLevelSelected";
inline constexpr std::string_view tdmLevelSelected = "TDMLevelSelected";
inline constexpr std::string_view tdmNewLevelSelected = "TDMnewLevelSelected";

// Weapons. The prefixes take an index through indexed().
inline constexpr std::string_view pistolGun = "PistolGun";
inline constexpr std::string_view assaultGun = "AssaultGun";
inline constexpr std::string_view sniperGun = "SniperGun";
inline constexpr std::string_view pistolPrefix = "Pistol";
inline constexpr std::string_view assaultPrefix = "Assault";
inline constexpr std::string_view sniperPrefix = "Sniper";
inline constexpr std::string_view pistolLevelUpdatePrefix = "PistolLevelUpdate";
inline constexpr std::string_view assaultLevelUpdatePrefix = "AssaultLevelUpdate";
inline constexpr std::string_view sniperLevelUpdatePrefix = "SniperLevelUpdate";
inline constexpr std::string_view pistolLevel = "PistolLevel";

// Sniper-mode progress; "AssaultLevel" doubles as the value the chapters first run zeroes.
inline constexpr std::string_view sniperLevel = "SniperLevel";
inline constexpr std::string_view assaultLevel = "AssaultLevel";
inline constexpr std::string_view modeSelected = "ModeSelected";
inline constexpr std::string_view sniperLevelSelected = "SniperLevelSelected";
inline constexpr std::string_view assaultLevelSelected = "AssaultLevelSelected";

// Character skins.
inline constexpr std::string_view characterSkinSelectionPrefix = "CharacterSkinSelection";
inline constexpr std::string_view characterSkinSelectionIndex = "CharacterSkinSelectionIndex";

// Settings and sound. The float keys are marked; everything else is an int.
inline constexpr std::string_view musicCovers = "musicCoversss";
inline constexpr std::string_view soundCovers = "soundCoversss";
inline constexpr std::string_view sensor = "sensor";                     // float
inline constexpr std::string_view bloodColor = "blood_color";
inline constexpr std::string_view savedVolume = "savedVolume";           // float
inline constexpr std::string_view savedMusicVolume = "savedMusicVolume"; // float
inline constexpr std::string_view gameMusic = "game Music";              // float
inline constexpr std::string_view gameSound = "game Sound";              // float
inline constexpr std::string_view music = "Music";
inline constexpr std::string_view sound = "Sound";

// A key family member: the prefix followed directly by the plain decimal index ("Pistol" + 2 is
// "Pistol2"). No upper bound: stored data decides which indices exist.
inline std::string indexed(std::string_view prefix, int index) {
    std::string key(prefix);
    key += std::to_string(index);
    return key;
}

} // namespace vantrel::PrefKeys
