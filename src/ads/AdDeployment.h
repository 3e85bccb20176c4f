#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// What the advertising services start with, from deployment.json in the content folder: the ids
// of both networks and of the video service, and how the simulated services behave. Read and
// checked whole: a missing or malformed field is a ContentError naming the file, the field and
// the value, which stops start-up.
struct AdDeployment {
    struct Mediation {
        std::string applicationId;
        std::string bannerAdUnitId;
        std::string interOnSelectionAdUnitId;
        std::string rewardedAdUnitId;
        std::string gameplayBannerAdUnitId;
        std::string extraBannerAdUnitId;
    };
    struct Audience {
        std::string bannerPlacementId;
        std::string interstitialPlacementId;
        std::string testDeviceId;
    };
    struct Video {
        std::string gameId;
        std::string rewardedPlacementId;
        bool testMode = false;
    };
    // The simulated services: off means no advert is ever drawn (for players and CI that do not
    // want them); the game's behaviours run the same either way.
    struct Simulation {
        bool advertsOn = true;
        float loadDelaySeconds = 2;
        bool loadsFail = false;
        float videoLoadSeconds = 1;
        float videoSeconds = 15;
    };

    Mediation mediation;
    Audience audience;
    Video video;
    Simulation simulation;
    // The store page of the maker's other apps (the "links" of the same file).
    std::string moreAppsAddress;

    static AdDeployment load(const std::filesystem::path& file);
    static AdDeployment parse(std::string_view text, const std::string& fileName);

    // The deployment the game runs with: the one installed at start-up, else the content
    // folder's, read on first use (a broken one throws then).
    static const AdDeployment& current();
    static void install(AdDeployment deployment);
    // Hands the simulation settings to the three services.
    void configureServices() const;
};

} // namespace vantrel
