/*
 * Turns deployment.json into an AdDeployment and keeps the one the process uses. Text goes through
 * load and parse into a plain struct, which current returns from a shared slot that install can
 * fill beforehand. configureServices then copies the simulation part into the three service
 * singletons. Parsing finishes before the slot is written, so a bad file leaves it empty.
 */
#include "ads/AdDeployment.h"

#include "platform/app/ContentFolder.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/kits/adservices/AudienceNetwork.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/adservices/VideoAdService.h"

#include <memory>
#include <optional>

namespace vantrel {

namespace {

// The shared slot of current and install; empty until one of them fills it.
std::optional<AdDeployment>& installed() {
    static std::optional<AdDeployment> deployment;
    return deployment;
}

std::string id(const engine::ContentReader& section, std::string_view name) { return section.field(name).text(false); }

// Upper bound in seconds for the simulated waits and for the video's length.
constexpr float longestWait = 600;

} // namespace

AdDeployment AdDeployment::load(const std::filesystem::path& file) {
    return parse(engine::ContentFile::readText(file), file.string());
}

AdDeployment AdDeployment::parse(std::string_view text, const std::string& fileName) {
    const nlohmann::json json = engine::ContentFile::parse(text, fileName);
    const engine::ContentReader root(json, std::make_shared<const std::string>(fileName), "");
    AdDeployment out;
    const engine::ContentReader m = root.field("mediation").object({"applicationId", "bannerAdUnitId",
        "interOnSelectionAdUnitId", "rewardedAdUnitId", "gameplayBannerAdUnitId", "extraBannerAdUnitId"});
    // Filled by position, so the order has to follow the members of Mediation. They are all
    // strings, and two swapped ids would still compile.
    out.mediation = {id(m, "applicationId"),       id(m, "bannerAdUnitId"),         id(m, "interOnSelectionAdUnitId"),
                     id(m, "rewardedAdUnitId"),    id(m, "gameplayBannerAdUnitId"), id(m, "extraBannerAdUnitId")};
    const engine::ContentReader a =
        root.field("audienceNetwork").object({"bannerPlacementId", "interstitialPlacementId", "testDeviceId"});
    out.audience = {id(a, "bannerPlacementId"), id(a, "interstitialPlacementId"), id(a, "testDeviceId")};
    const engine::ContentReader v = root.field("videoAds").object({"gameId", "rewardedPlacementId", "testMode"});
    out.video = {id(v, "gameId"), id(v, "rewardedPlacementId"), v.boolean("testMode")};
    const engine::ContentReader s = root.field("simulation").object(
        {"advertsOn", "loadDelaySeconds", "loadsFail", "videoLoadSeconds", "videoSeconds"});
    // Load delays may be 0, but a video lasts at least 1 second: videoSeconds of 0 is out of
    // range, 1 to 600 is accepted.
    out.simulation = {s.boolean("advertsOn"), s.number("loadDelaySeconds", 0, longestWait), s.boolean("loadsFail"),
                      s.number("videoLoadSeconds", 0, longestWait), s.number("videoSeconds", 1, longestWait)};
    out.moreAppsAddress = root.field("links").field("developerPage").text(true);
    return out;
}

const AdDeployment& AdDeployment::current() {
    std::optional<AdDeployment>& d = installed();
    if (!d) {
        // If load throws, the slot stays empty and the next call reads the file again.
        d = load(engine::ContentFolder::file("deployment.json"));
    }
    return *d;
}

// Replaces what is there. A reference taken earlier from current sees the new values, since the
// object in the slot is assigned in place.
void AdDeployment::install(AdDeployment deployment) { installed() = std::move(deployment); }

// Copies this object's values, not the installed one's, so a later install reaches the services
// only when this is called again.
void AdDeployment::configureServices() const {
    auto& wrapper = engine::ads::MediationWrapper::instance().settings();
    wrapper.advertsOn = simulation.advertsOn;
    wrapper.loadDelaySeconds = simulation.loadDelaySeconds;
    wrapper.loadsFail = simulation.loadsFail;
    auto& audienceSettings = engine::ads::AudienceNetwork::instance().settings();
    audienceSettings.advertsOn = simulation.advertsOn;
    audienceSettings.loadDelaySeconds = simulation.loadDelaySeconds;
    audienceSettings.loadsFail = simulation.loadsFail;
    auto& videoSettings = engine::ads::VideoAdService::instance().settings();
    videoSettings.advertsOn = simulation.advertsOn;
    // The video service has its own load delay; the other two share loadDelaySeconds, and all
    // three share advertsOn and loadsFail.
    videoSettings.loadDelaySeconds = simulation.videoLoadSeconds;
    videoSettings.loadsFail = simulation.loadsFail;
    videoSettings.videoSeconds = simulation.videoSeconds;
}

} // namespace vantrel
