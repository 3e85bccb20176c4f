#pragma once

#include "platform/core/Ref.h"
#include "platform/kits/adservices/AdDisplay.h"
#include "platform/kits/adservices/AdPosition.h"
#include "platform/kits/adservices/AdSize.h"
#include "platform/kits/adservices/AdSubscribers.h"
#include "platform/kits/adservices/BannerSlot.h"
#include "platform/kits/adservices/InterstitialSlot.h"
#include "platform/kits/adservices/MediationDriver.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::ads {

// The ad-mediation wrapper over a simulated mobile-ads network (nothing goes over the network).
// One per process, created on first use and kept across scene loads. Every wait runs on real
// time, fed by a MediationDriver (see attach), so an advert requested while the time scale is 0
// still appears.
class MediationWrapper {
public:
    struct Settings {
        // Real seconds from a request to the advert being loaded (or failing).
        float loadDelaySeconds = 2.0f;
        bool loadsFail = false;
        // Off: nothing is ever drawn; banners never appear and a shown interstitial ends at once.
        bool advertsOn = true;
    };
    static constexpr float loadingOverlaySeconds = 1.0f;
    static constexpr float loadCheckSeconds = 0.1f;

    static MediationWrapper& instance();
    // Throws the process-wide instance away, with the other advertising services (tests only).
    static void resetForTests();

    // Puts the advertising services into `engine` (their clock and their drawing) on an object
    // kept across scene loads; once per engine.
    void attach(Engine& engine);
    bool attached() const { return static_cast<bool>(driver_); }
    bool drives(const MediationDriver& driver) const { return driver_.get() == &driver; }
    // Advances every wait by `realSeconds`. Called by the driver.
    void tick(float realSeconds);

    // Starts the network once; a later call only updates the consent flag.
    void start(bool consent);
    bool started() const { return started_; }
    bool consent() const { return consent_; }

    Settings& settings() { return settings_; }

    void requestInterstitial(std::string_view unitId);
    void showInterstitial(std::string_view unitId);
    // Null when that unit has never been requested.
    const InterstitialSlot* interstitial(std::string_view unitId) const;

    // Creates and loads the banner of `unitId` unless it exists (then nothing changes); it shows
    // itself once loaded.
    void requestBanner(std::string_view unitId, AdSize size, AdPosition position);
    // Nothing for a unit without a banner.
    void showBanner(std::string_view unitId);
    void hideBanner(std::string_view unitId);
    // Null when that unit has no banner.
    const BannerSlot* banner(std::string_view unitId) const;
    const std::vector<BannerSlot>& banners() const { return banners_; }
    int bannerRequests() const { return bannerRequests_; }

    // The panels that hide their adverts while a full-screen panel is open.
    AdSubscribers& subscribers() { return subscribers_; }
    void hideAll() const { subscribers_.hideAll(); }
    void showAll() const { subscribers_.showAll(); }

    // The advert overlay, for the desktop to draw and the player to dismiss.
    AdDisplay display() const { return display_; }
    const std::string& displayedUnit() const { return displayedUnit_; }
    // The player closes the advert on screen; nothing happens while none is showing.
    void close();

    // What tests count.
    int interstitialRequests() const { return requests_; }
    int interstitialLoads() const { return loads_; }
    int interstitialShows() const { return shows_; }

private:
    MediationWrapper() = default;

    InterstitialSlot* find(std::string_view unitId);
    InterstitialSlot& slotFor(std::string_view unitId);
    BannerSlot* findBanner(std::string_view unitId);
    void finishDueLoads();
    void runDisplay();
    void runWaitingShows();
    bool screenTaken() const;

    static std::unique_ptr<MediationWrapper>& storage();

    Settings settings_;
    bool started_ = false;
    bool consent_ = false;
    Ref<MediationDriver> driver_;
    double now_ = 0;
    double overlayEndsAt_ = 0;
    std::vector<InterstitialSlot> slots_;
    std::vector<BannerSlot> banners_;
    AdSubscribers subscribers_;
    int bannerRequests_ = 0;
    AdDisplay display_ = AdDisplay::None;
    std::string displayedUnit_;
    int requests_ = 0;
    int loads_ = 0;
    int shows_ = 0;
};

} // namespace engine::ads
