/*
 * Keeps an interstitial loading or ready and hands over to a new one at each show request. ad_ is
 * the current handle, while an older one may still be on screen. The callbacks carry their own
 * handle, which tells the two apart.
 */
#include "ads/FacebookAdsInterstitial.h"

#include "ads/AudienceSdk.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/kits/adservices/AudienceNetwork.h"

namespace vantrel {

namespace {
engine::Ref<FacebookAdsInterstitial>& sharedInterstitial() {
    static engine::Ref<FacebookAdsInterstitial> interstitial;
    return interstitial;
}
engine::ads::AudienceNetwork& audienceNetwork() { return engine::ads::AudienceNetwork::instance(); }
} // namespace

FacebookAdsInterstitial* FacebookAdsInterstitial::instance() { return sharedInterstitial().get(); }

void FacebookAdsInterstitial::onCreate() {
    sharedInterstitial() = this;
    AudienceSdk::start(testDeviceId);
}

void FacebookAdsInterstitial::onStart() { LoadInterstitial(); }

void FacebookAdsInterstitial::onDestroy() {
    if (ad_ != 0) {
        audienceNetwork().disposeInterstitial(ad_);
        ad_ = 0;
    }
}

void FacebookAdsInterstitial::LoadInterstitial() {
    // The one on screen is disposed by its own close; one still loading is replaced.
    if (ad_ != 0 && audienceNetwork().interstitialShown() != ad_) {
        // The shown ad is left out because it is still on screen when ShowInterstitial asks for
        // the next one.
        audienceNetwork().disposeInterstitial(ad_);
    }
    const int ad = audienceNetwork().createInterstitial(placementId);
    ad_ = ad;
    const engine::Ref<FacebookAdsInterstitial> self = this;
    engine::ads::AudienceNetwork::InterstitialCallbacks callbacks;
    callbacks.loaded = [self, ad] {
        // A late load of a replaced ad must not mark the current one as ready.
        if (self && self->ad_ == ad) {
            self->isLoaded = true;
            self->didClose = false;
        }
    };
    // Disposes the handle it was made for, not ad_. If ad 1 is on screen and ad_ is already 2,
    // closing disposes 1 and leaves 2 loading. Disposal happens even when this object is gone;
    // only the flag needs it.
    callbacks.closed = [self, ad] {
        if (self) {
            self->didClose = true;
        }
        audienceNetwork().disposeInterstitial(ad);
    };
    callbacks.destroyedWithoutClose = [] { engine::Log::debug("audience interstitial: activity destroyed without a close"); };
    callbacks.failed = [](const std::string& error) { engine::Log::debug("audience interstitial failed to load: " + error); };
    callbacks.impression = [] { engine::Log::debug("audience interstitial impression"); };
    callbacks.click = [] { engine::Log::debug("audience interstitial clicked"); };
    audienceNetwork().loadInterstitial(ad, std::move(callbacks));
}

// If nothing has loaded, this shows nothing and only starts a new load.
void FacebookAdsInterstitial::ShowInterstitial() {
    if (isLoaded) {
        audienceNetwork().showInterstitial(ad_);
        // Cleared before the next load, so the flag describes the new ad and not the one just
        // used.
        isLoaded = false;
    }
    LoadInterstitial();
}

} // namespace vantrel
