#include "store/PrefKeys.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vantrel {
namespace {

namespace K = PrefKeys;

// Keys read directly by other classes: the constant is their only definition, so guard the text
// of each (these are players' saved data; a "tidy" rename would lose their settings).
struct KeyCase {
    std::string_view constant;
    std::string_view text;
};

const KeyCase directKeys[] = {
    {K::chapterIndex, "w"},
    {K::firstTime, "FirstTime"},
    {K::gamePlayToWeaponScreen, "GamePlayToWeaponScreen"},
    {K::termsShown, "TermsShown"},
    {K::userConsent, "userConsent"},
    {K::musicCovers, "musicCoversss"},
    {K::soundCovers, "soundCoversss"},
    {K::sensor, "sensor"},
    {K::bloodColor, "blood_color"},
    {K::savedVolume, "savedVolume"},
    {K::savedMusicVolume, "savedMusicVolume"},
    {K::gameMusic, "game Music"},
    {K::gameSound, "game Sound"},
};

TEST(PrefKeys, KeysOtherClassesReadDirectlyKeepTheirStoredText) {
    for (const KeyCase& c : directKeys) {
        EXPECT_EQ(c.constant, c.text);
    }
}

TEST(PrefKeys, AnIndexedKeyIsThePrefixFollowedByThePlainDecimalIndex) {
    EXPECT_EQ(K::indexed(K::pistolPrefix, 2), "Pistol2");
    EXPECT_EQ(K::indexed(K::sniperPrefix, 10), "Sniper10");
    EXPECT_EQ(K::indexed(K::characterSkinSelectionPrefix, 0), "CharacterSkinSelection0");
}

} // namespace
} // namespace vantrel
