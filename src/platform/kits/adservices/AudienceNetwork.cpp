/*
 * Simulates an advert SDK whose clock moves only in tick. Creating a banner or interstitial hands
 * out a number, loading stores its callbacks and a deadline, and tick settles the loads that are
 * due before reporting loaded or failed. Both kinds draw numbers from one counter starting at 1,
 * which leaves 0 free to mean that no interstitial is on screen. A show needs a finished load, and
 * an interstitial uses its load up, so it must be loaded again before the next show.
 */
#include "platform/kits/adservices/AudienceNetwork.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <iterator>

namespace engine::ads {

namespace {
constexpr const char* noFill = "no fill";

// Callbacks are optional: an empty std::function would throw when called, so it is skipped.
template <class F, class... Args>
void call(const F& f, Args&&... args) {
    if (f) {
        f(std::forward<Args>(args)...);
    }
}
} // namespace

std::unique_ptr<AudienceNetwork>& AudienceNetwork::storage() {
    static std::unique_ptr<AudienceNetwork> network;
    return network;
}

AudienceNetwork& AudienceNetwork::instance() {
    auto& network = storage();
    if (!network) {
        network.reset(new AudienceNetwork());
    }
    return *network;
}

void AudienceNetwork::resetForTests() { storage().reset(); }

void AudienceNetwork::startSdk(bool consent) {
    consent_ = consent;
    ++sdkStarts_;
    Log::debug(std::string("audience network: SDK started, consent ") + (consent ? "given" : "refused"));
}

void AudienceNetwork::addTestDevice(const std::string& deviceId) {
    if (std::find(std::begin(testDevices_), std::end(testDevices_), deviceId) == testDevices_.end()) {
        testDevices_.push_back(deviceId);
    }
}

// A reload clears loaded, so a show is refused until the new deadline passes; with the default 2 s
// delay a load begun at 5 s settles at 7 s. A banner already on screen stays there meanwhile,
// because shown is left alone.
void AudienceNetwork::beginLoad(Loadable& ad) {
    ad.loading = true;
    ad.loaded = false;
    ad.loadEndsAt = now_ + settings_.loadDelaySeconds;
}

int AudienceNetwork::createBanner(const std::string& placementId, int height) {
    const int id = nextId_++;
    BannerView& view = banners_[id];
    view.placementId = placementId;
    view.height = height;
    return id;
}

void AudienceNetwork::loadBanner(int view, BannerCallbacks callbacks) {
    const auto it = banners_.find(view);
    if (it == banners_.end()) {
        return;
    }
    it->second.callbacks = std::move(callbacks);
    beginLoad(it->second);
}

void AudienceNetwork::showBanner(int view, int x, int y) {
    const auto it = banners_.find(view);
    if (it == banners_.end() || !it->second.loaded) {
        return;
    }
    it->second.shown = true;
    it->second.x = x;
    it->second.y = y;
}

void AudienceNetwork::disposeBanner(int view) { banners_.erase(view); }

std::vector<AudienceNetwork::ShownBanner> AudienceNetwork::shownBanners() const {
    std::vector<ShownBanner> out;
    for (const auto& [id, view] : banners_) {
        // advertsOn is read at each query, so switching adverts back on brings back banners shown
        // earlier.
        if (view.shown && settings_.advertsOn) {
            out.push_back({id, view.placementId, view.x, view.y, bannerWidth, view.height});
        }
    }
    return out;
}

int AudienceNetwork::createInterstitial(const std::string& placementId) {
    const int id = nextId_++;
    interstitials_[id].placementId = placementId;
    return id;
}

void AudienceNetwork::loadInterstitial(int ad, InterstitialCallbacks callbacks) {
    const auto it = interstitials_.find(ad);
    if (it == interstitials_.end()) {
        return;
    }
    it->second.callbacks = std::move(callbacks);
    beginLoad(it->second);
    ++interstitialLoads_;
}

bool AudienceNetwork::showInterstitial(int ad) {
    const auto it = interstitials_.find(ad);
    if (it == interstitials_.end() || !it->second.loaded || onScreen_ != 0) {
        return false;
    }
    it->second.loaded = false;
    ++interstitialShows_;
    onScreen_ = ad;
    // close finds the advert through onScreen_, so that is set first; with adverts off the closed
    // callback has run before this returns true.
    if (!settings_.advertsOn) {
        close();
    }
    return true;
}

void AudienceNetwork::disposeInterstitial(int ad) {
    const auto it = interstitials_.find(ad);
    if (it == interstitials_.end()) {
        return;
    }
    // Copied because erasing the entry destroys its callbacks. The advert is already gone when
    // destroyedWithoutClose runs, and that runs only if it was on screen.
    const InterstitialCallbacks callbacks = it->second.callbacks;
    interstitials_.erase(it);
    if (onScreen_ == ad) {
        onScreen_ = 0;
        call(callbacks.destroyedWithoutClose);
    }
}

void AudienceNetwork::close() {
    const auto it = interstitials_.find(onScreen_);
    onScreen_ = 0;
    if (it != interstitials_.end()) {
        // The handler may dispose this advert and so erase the entry, hence the copy.
        const std::function<void()> closed = it->second.callbacks.closed;
        call(closed);
    }
}

void AudienceNetwork::tick(float realSeconds) {
    now_ += std::max(realSeconds, 0.0f);
    // Settle every due load first, then tell the game: a callback may create or dispose adverts.
    std::vector<std::function<void()>> due;
    // Switched off, adverts still load, so the game's flow is the same; they are never drawn
    // and an interstitial is closed as soon as it is shown.
    const bool fills = !settings_.loadsFail;
    for (auto& [id, view] : banners_) {
        if (view.loading && now_ + 1e-5 >= view.loadEndsAt) {
            view.loading = false;
            view.loaded = fills;
            // due holds copies, so a callback still runs if an earlier one disposes its advert.
            due.push_back(fills ? view.callbacks.loaded : std::function<void()>([f = view.callbacks.failed] { call(f, noFill); }));
        }
    }
    for (auto& [id, ad] : interstitials_) {
        if (ad.loading && now_ + 1e-5 >= ad.loadEndsAt) {
            ad.loading = false;
            ad.loaded = fills;
            due.push_back(ad.loaded ? ad.callbacks.loaded
                                    : std::function<void()>([f = ad.callbacks.failed] { call(f, noFill); }));
        }
    }
    for (const auto& f : due) {
        call(f);
    }
}

} // namespace engine::ads
