/*
 * Keeps at most one audience network banner view for this object and shows it once loaded.
 * Creation starts the SDK, the start step loads the first view, and a later load or show request
 * replaces it with a new one.
 */
#include "ads/FacebookAdsBanner.h"

#include "ads/AudienceSdk.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/kits/adservices/AudienceNetwork.h"

namespace vantrel {

namespace {
engine::Ref<FacebookAdsBanner>& shared() {
    static engine::Ref<FacebookAdsBanner> banner;
    return banner;
}
engine::ads::AudienceNetwork& network() { return engine::ads::AudienceNetwork::instance(); }
} // namespace

FacebookAdsBanner* FacebookAdsBanner::instance() { return shared().get(); }

void FacebookAdsBanner::onCreate() {
    // A newer object takes over as the shared instance.
    shared() = this;
    AudienceSdk::start(testDeviceId);
}

void FacebookAdsBanner::onStart() { LoadBanner(); }

// Showing means loading afresh; the loaded callback puts the view on screen.
void FacebookAdsBanner::ShowBanner() { LoadBanner(); }

// Gone with its object: a view nobody holds could never be taken off the screen.
void FacebookAdsBanner::onDestroy() { HideBanner(); }

void FacebookAdsBanner::LoadBanner() {
    // The old view goes first, as view_ can hold only one handle.
    HideBanner();
    const int view = network().createBanner(placementId, bannerHeight);
    view_ = view;
    const engine::Ref<FacebookAdsBanner> self = this;
    engine::ads::AudienceNetwork::BannerCallbacks callbacks;
    callbacks.loaded = [self, view] {
        // Ignores a late answer for a replaced view: if view 1 loads after view_ has become 2,
        // nothing is shown. The Ref test covers an object that is gone.
        if (self && self->view_ == view) {
            network().showBanner(view, shownX, shownY);
        }
    };
    callbacks.failed = [](const std::string& error) { engine::Log::debug("audience banner failed to load: " + error); };
    callbacks.impression = [] { engine::Log::debug("audience banner impression"); };
    callbacks.click = [] { engine::Log::debug("audience banner clicked"); };
    network().loadBanner(view, std::move(callbacks));
}

void FacebookAdsBanner::HideBanner() {
    // 0 stands for no view, so a second call does nothing.
    if (view_ != 0) {
        network().disposeBanner(view_);
        view_ = 0;
    }
}

} // namespace vantrel
