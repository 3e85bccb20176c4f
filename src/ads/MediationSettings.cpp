/*
 * Holds the advert ids, placements and consent flag that the other advert classes read. The id
 * getters load deployment.json on first use into one static record, separately from AdDeployment,
 * so AdDeployment::install does not change them. Reading is lenient here: a bad id is logged and
 * left empty. startMediation configures and starts the wrapper, and setConsent later passes a new
 * answer to the services already running.
 */
#include "ads/MediationSettings.h"

#include "ads/AdDeployment.h"
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentError.h"
#include "platform/content/JsonNesting.h"
#include "platform/content/JsonPreview.h"
#include "platform/core/Log.h"
#include "platform/kits/adservices/AudienceNetwork.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/adservices/VideoAdService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace vantrel {

namespace {

// read means a load was tried, not that it succeeded.
struct DeploymentIds {
    bool read = false;
    std::string applicationId;
    std::string bannerAdUnitId;
    std::string interOnSelectionAdUnitId;
    std::string rewardedAdUnitId;
};

// The getters return references into this record, so a later loadFrom changes what they refer to.
DeploymentIds& storage() {
    static DeploymentIds deployment;
    return deployment;
}

// Read once, on first use; a bad file is reported that once, not at every advert.
const DeploymentIds& ids() {
    if (!storage().read) {
        MediationSettings::loadFrom(MediationSettings::deploymentFile());
    }
    return storage();
}

constexpr const char* section = "mediation";
constexpr std::size_t longestValueShown = 80;

// value is text ready for the log: a preview of the JSON found, or "(missing)".
void reportField(const std::filesystem::path& file, const std::string& field, const std::string& value) {
    engine::Log::error(file.string() + ": field \"" + field + "\" has value " + value +
                       "; expected a non-empty string. Adverts of that id stay off.");
}

// The id under `key`, or empty after reporting what was found instead.
std::string readId(const std::filesystem::path& file, const nlohmann::json& ads, const char* key) {
    const std::string field = std::string(section) + "." + key;
    const auto it = ads.find(key);
    if (it == ads.end()) {
        reportField(file, field, "(missing)");
        return {};
    }
    // The type is tested first because get<std::string>() throws on a number or an object, and
    // this runs outside the try block of loadFrom.
    if (!it->is_string() || it->get<std::string>().empty()) {
        reportField(file, field, engine::JsonPreview::of(*it, longestValueShown));
        return {};
    }
    return it->get<std::string>();
}

} // namespace

std::filesystem::path MediationSettings::deploymentFile() { return engine::ContentFolder::file("deployment.json"); }

bool MediationSettings::loadFrom(const std::filesystem::path& file) {
    DeploymentIds& out = storage();
    // Cleared before the file is opened, so a failed re-read also drops the ids of an earlier good
    // one.
    out = DeploymentIds{};
    // Set before anything can fail; otherwise each getter call would read and report a bad file
    // again.
    out.read = true;
    std::ifstream in(file);
    if (!in) {
        engine::Log::error(file.string() + ": cannot be opened; no advert ids, adverts stay off.");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json root;
    try {
        root = engine::JsonNesting::parse(text.str(), file.string());
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, or a number too large to hold.
        engine::Log::error(file.string() + ": not valid JSON (" + engine::JsonPreview::cut(e.what(), 300) +
                           "); adverts stay off.");
        return false;
    } catch (const engine::ContentError& e) {
        // The message already names the file, so only the consequence is added.
        engine::Log::error(std::string(e.what()) + "; adverts stay off.");
        return false;
    }
    // end() stands for both a root that is not an object and a missing section; the next test
    // catches either before ads is dereferenced.
    const auto ads = root.is_object() ? root.find(section) : root.end();
    if (!root.is_object() || ads == root.end() || !ads->is_object()) {
        const std::string value = root.is_object() && ads != root.end() ? engine::JsonPreview::of(*ads, longestValueShown) : "(missing)";
        engine::Log::error(file.string() + ": field \"" + section + "\" has value " + value +
                           "; expected an object of advert ids. Adverts stay off.");
        return false;
    }
    out.applicationId = readId(file, *ads, "applicationId");
    out.bannerAdUnitId = readId(file, *ads, "bannerAdUnitId");
    out.interOnSelectionAdUnitId = readId(file, *ads, "interOnSelectionAdUnitId");
    out.rewardedAdUnitId = readId(file, *ads, "rewardedAdUnitId");
    const std::array<const std::string*, 4> all{&out.applicationId, &out.bannerAdUnitId,
                                                &out.interOnSelectionAdUnitId, &out.rewardedAdUnitId};
    // True only if all four ids are filled. With three good ids and one missing the result is
    // false, yet the three stay in use.
    return std::none_of(all.begin(), all.end(), [](const std::string* id) { return id->empty(); });
}

const std::string& MediationSettings::applicationId() { return ids().applicationId; }
const std::string& MediationSettings::bannerAdUnitId() { return ids().bannerAdUnitId; }
const std::string& MediationSettings::interOnSelectionAdUnitId() { return ids().interOnSelectionAdUnitId; }
const std::string& MediationSettings::rewardedAdUnitId() { return ids().rewardedAdUnitId; }

// Consent is kept as well as passed on, because AudienceSdk reads userConsent when it starts.
void MediationSettings::startMediation(engine::Engine& engine, bool consent) {
    engine::ads::MediationWrapper& wrapper = engine::ads::MediationWrapper::instance();
    // Simulation settings are applied only before the first start. A broken deployment file throws
    // here, before the wrapper is attached or started.
    if (!wrapper.started()) {
        AdDeployment::current().configureServices();
    }
    wrapper.attach(engine);
    wrapper.start(consent);
    userConsent = consent;
}

} // namespace vantrel

namespace vantrel {

// The flag is stored first, so a service started later picks up the new answer. Services not yet
// running are skipped, as a consent change must not start them.
void MediationSettings::setConsent(bool consent) {
    userConsent = consent;
    if (engine::ads::MediationWrapper& wrapper = engine::ads::MediationWrapper::instance(); wrapper.started()) {
        // Calling start again is how a running wrapper gets the new flag.
        wrapper.start(consent);
    }
    if (engine::ads::AudienceNetwork& network = engine::ads::AudienceNetwork::instance(); network.sdkStarts() > 0) {
        network.setConsent(consent);
    }
    if (engine::ads::VideoAdService& video = engine::ads::VideoAdService::instance(); video.initialized()) {
        // Passes back the service's own game id and test mode, so only the consent changes.
        video.initialize(video.gameId(), video.testMode(), consent);
    }
}

} // namespace vantrel
