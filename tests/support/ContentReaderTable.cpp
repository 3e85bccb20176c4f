/*
 * Builds the table that pairs each content file name with a callable running one reader on given
 * text. Readers with a plain parse(text, name) share one template wrapper; those that also need a
 * content folder, links or a consent object get lambdas that supply these from the shipped
 * content, so only the text under test varies. Parsed results are dropped, since a caller sees
 * only whether the reader returned or threw.
 */
#include "support/ContentReaderTable.h"

#include "ads/AdDeployment.h"
#include "ads/MediationSettings.h"
#include "frontend/IconSetReader.h"
#include "platform/anim/CharacterAssetReader.h"
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentError.h"
#include "scenes/BuildList.h"
#include "scenes/ChapterContent.h"
#include "scenes/ChapterMapContent.h"
#include "scenes/ConsentContent.h"
#include "scenes/DeploymentLinks.h"
#include "scenes/EffectPresets.h"
#include "scenes/IntroContent.h"
#include "scenes/MainMenuContent.h"
#include "scenes/SecondModeContent.h"
#include "scenes/SniperLevelsContent.h"
#include "scenes/SettingsContent.h"
#include "scenes/SkinCatalog.h"
#include "scenes/SkinShopContent.h"
#include "scenes/SplashContent.h"
#include "scenes/WeaponModels.h"
#include "scenes/WeaponShopContent.h"

#include <fstream>

#include <unistd.h>

namespace vantrel::testing {

namespace {

namespace fs = std::filesystem;

// The reader type appears only inside the lambda, so readers with unrelated result types fit one
// function signature.
template <class Reader>
ContentReaderEntry plain(std::string file) {
    return {std::move(file), [](std::string_view text, const std::string& name) { (void)Reader::parse(text, name); }};
}

// Loaded on first use and then kept for the life of the program. If load throws, the static stays
// uninitialised and the next call tries again.
const DeploymentLinks& shippedLinks() {
    static const DeploymentLinks links = DeploymentLinks::load(engine::ContentFolder::file("deployment.json"));
    return links;
}

// The mediation reader reports by logging and reads a file, not text.
void readMediation(std::string_view text, const std::string& name) {
    // The process id keeps test programs running at the same time from overwriting each other's
    // file.
    const fs::path file = fs::temp_directory_path() / ("vantrel-mediation-" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the text is flushed before
    // loadFrom opens the file.
    std::ofstream(file, std::ios::binary) << text;
    (void)name;
    MediationSettings::loadFrom(file);
    fs::remove(file);
    // The rest of the program sees the shipped ids again.
    MediationSettings::loadFrom(MediationSettings::deploymentFile());
}

} // namespace

// The file name is not a unique key: deployment.json has three entries, one for each reader that
// takes a part in it.
const std::vector<ContentReaderEntry>& contentReaders() {
    // Built once on the first call, so the returned reference stays valid for later callers.
    // Building it loads no content; shipped files are read only when an entry that needs them
    // runs.
    static const std::vector<ContentReaderEntry> readers = {
        plain<ChapterContent>("rainGame.json"),
        plain<ChapterMapContent>("chapterMap.json"),
        plain<DeploymentLinks>("deployment.json"),
        {"deployment.json", readMediation},
        plain<EffectPresets>("effects.json"),
        plain<IconSetReader>("icons.json"),
        plain<SecondModeContent>("secondMode.json"),
        plain<SniperLevelsContent>("sniperLevels.json"),
        plain<IntroContent>("intro.json"),
        plain<AdDeployment>("deployment.json"),
        plain<ChapterContent>("snowGame.json"),
        plain<ChapterContent>("forestGame.json"),
        plain<ChapterContent>("desertGame.json"),
        plain<ChapterContent>("scifiGame.json"),
        plain<ChapterContent>("tdmMode.json"),
        plain<ChapterContent>("tdmGame.json"),
        plain<engine::CharacterAssetReader>("anim/gorilla.json"),
        plain<SettingsContent>("settings.json"),
        plain<SkinShopContent>("skinShop.json"),
        plain<SplashContent>("splash.json"),
        plain<WeaponModels>("weapons.json"),
        plain<WeaponShopContent>("weaponShop.json"),
        plain<engine::CharacterAssetReader>("anim/humanoid.json"),
        {"scenes.json",
         [](std::string_view text, const std::string& name) {
             (void)BuildList::parse(text, name, engine::ContentFolder::path());
         }},
        {"skins.json",
         [](std::string_view text, const std::string& name) {
             (void)SkinCatalog::parse(text, name, engine::ContentFolder::path());
         }},
        {"consent.json",
         [](std::string_view text, const std::string& name) { (void)ConsentContent::parse(text, name, shippedLinks()); }},
        {"mainMenu.json",
         [](std::string_view text, const std::string& name) {
             // Parsing the main menu needs a consent object, which comes from the shipped file and
             // not from the text under test.
             const ConsentContent consent = ConsentContent::load(engine::ContentFolder::file("consent.json"), shippedLinks());
             (void)MainMenuContent::parse(text, name, consent, shippedLinks());
         }},
    };
    return readers;
}

} // namespace vantrel::testing
