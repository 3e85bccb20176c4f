/*
 * Runs interstitials and banners per ad-unit id against a simulated network, on a clock that only
 * tick moves forward. A request starts a load unless an advert is loaded already; a show uses up
 * the request and then waits, checking every 0.1 s until the advert is loaded and no other
 * full-screen advert, from this or the other two services, is up. The advert then passes through a
 * one-second loading overlay before it is showing and can be closed. Banners skip the show step
 * and appear once loaded unless hidden.
 */
#include "platform/kits/adservices/MediationWrapper.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/kits/adservices/AdOverlay.h"
#include "platform/kits/adservices/AudienceNetwork.h"
#include "platform/kits/adservices/VideoAdService.h"

#include <algorithm>

namespace engine::ads {

namespace {
std::string inQuotes(std::string_view unitId) { return "\"" + std::string(unitId) + "\""; }
} // namespace

std::unique_ptr<MediationWrapper>& MediationWrapper::storage() {
    static std::unique_ptr<MediationWrapper> wrapper;
    return wrapper;
}

MediationWrapper& MediationWrapper::instance() {
    std::unique_ptr<MediationWrapper>& wrapper = storage();
    if (!wrapper) {
        wrapper.reset(new MediationWrapper());
    }
    return *wrapper;
}

void MediationWrapper::resetForTests() {
    storage().reset();
    AudienceNetwork::resetForTests();
    VideoAdService::resetForTests();
}

void MediationWrapper::attach(Engine& engine) {
    // Moving to another engine replaces driver_, so drives() turns false for the old engine's
    // driver and only the new one advances the clocks.
    if (driver_ && &driver_->engine() == &engine) {
        return;
    }
    GameObject& holder = engine.createObject("AdServices");
    driver_ = &holder.addComponent<MediationDriver>();
    holder.addComponent<AdOverlay>();
    engine.scenes().keepAcrossLoads(holder);
}

void MediationWrapper::start(bool consent) {
    consent_ = consent;
    if (started_) {
        Log::debug("mediation: already started; consent is now " + std::string(consent ? "given" : "refused"));
        return;
    }
    started_ = true;
    Log::debug("mediation: network started, consent " + std::string(consent ? "given" : "refused"));
}

InterstitialSlot* MediationWrapper::find(std::string_view unitId) {
    auto it = std::find_if(slots_.begin(), slots_.end(), [&](const InterstitialSlot& s) { return s.unitId() == unitId; });
    return it == slots_.end() ? nullptr : &*it;
}

const InterstitialSlot* MediationWrapper::interstitial(std::string_view unitId) const {
    return const_cast<MediationWrapper*>(this)->find(unitId);
}

InterstitialSlot& MediationWrapper::slotFor(std::string_view unitId) {
    if (InterstitialSlot* slot = find(unitId)) {
        return *slot;
    }
    // Growing the vector can move every slot, so pointers from interstitial() must not be kept
    // across a request for a new unit.
    return slots_.emplace_back(std::string(unitId));
}

void MediationWrapper::requestInterstitial(std::string_view unitId) {
    if (unitId.empty()) {
        Log::warning("mediation: interstitial requested without an ad-unit id; ignored");
        return;
    }
    InterstitialSlot& slot = slotFor(unitId);
    const bool wasLoaded = slot.loaded();
    if (!slot.request(now_ + settings_.loadDelaySeconds)) {
        return;
    }
    ++requests_;
    // A request that finds an advert still loaded counts in requests_ but not in loads_, since no
    // load starts.
    if (!wasLoaded) {
        ++loads_;
        Log::debug("mediation: loading interstitial " + inQuotes(unitId));
    }
}

void MediationWrapper::showInterstitial(std::string_view unitId) {
    InterstitialSlot* slot = find(unitId);
    if (slot == nullptr || !slot->show()) {
        return;
    }
    if (!settings_.advertsOn) {
        slot->endWait();
        Log::debug("mediation: adverts are off; interstitial " + inQuotes(unitId) + " ends at once");
        return;
    }
    slot->scheduleCheck(now_);
    runWaitingShows();
}

void MediationWrapper::close() {
    // The loading overlay cannot be dismissed; only the advert after it can.
    if (display_ != AdDisplay::ShowingAdvert) {
        return;
    }
    Log::debug("mediation: interstitial " + inQuotes(displayedUnit_) + " closed");
    display_ = AdDisplay::None;
    displayedUnit_.clear();
}

void MediationWrapper::tick(float realSeconds) {
    now_ += std::max(realSeconds, 0.0f);
    // Loads settle first so a waiting show can use them in the same tick. With the default delay
    // and 0.1 s ticks, an advert requested at 0 s and shown at 0.5 s loads at 2 s, has its overlay
    // from 2 s to 3 s, and is showing from 3 s.
    finishDueLoads();
    runDisplay();
    runWaitingShows();
}

BannerSlot* MediationWrapper::findBanner(std::string_view unitId) {
    auto it = std::find_if(banners_.begin(), banners_.end(), [&](const BannerSlot& b) { return b.unitId() == unitId; });
    return it == banners_.end() ? nullptr : &*it;
}

const BannerSlot* MediationWrapper::banner(std::string_view unitId) const {
    return const_cast<MediationWrapper*>(this)->findBanner(unitId);
}

void MediationWrapper::requestBanner(std::string_view unitId, AdSize size, AdPosition position) {
    if (unitId.empty()) {
        Log::warning("mediation: banner requested without an ad-unit id; ignored");
        return;
    }
    ++bannerRequests_;
    // Repeats are counted, but an existing banner keeps its first size, position and load,
    // whatever the new arguments say.
    if (findBanner(unitId) != nullptr) {
        return;
    }
    banners_.emplace_back(std::string(unitId), size, position, now_ + settings_.loadDelaySeconds);
    Log::debug("mediation: loading banner " + inQuotes(unitId));
}

void MediationWrapper::showBanner(std::string_view unitId) {
    if (BannerSlot* b = findBanner(unitId)) {
        b->setHidden(false);
    }
}

void MediationWrapper::hideBanner(std::string_view unitId) {
    if (BannerSlot* b = findBanner(unitId)) {
        // Hiding also works during the load: the flag stays set and the banner loads without
        // appearing.
        b->setHidden(true);
    }
}

void MediationWrapper::finishDueLoads() {
    // Switched off, a banner never loads, so none ever reaches the screen.
    for (BannerSlot& banner : banners_) {
        // A skipped banner stays Loading with its deadline kept, so an overdue one settles on the
        // first tick after adverts are switched on again.
        if (!settings_.advertsOn || !banner.loadDue(now_)) {
            continue;
        }
        banner.finishLoad(!settings_.loadsFail);
        if (settings_.loadsFail) {
            Log::warning("mediation: banner " + inQuotes(banner.unitId()) + " failed to load (no fill)");
        }
    }
    for (InterstitialSlot& slot : slots_) {
        if (!slot.loadDue(now_)) {
            continue;
        }
        slot.finishLoad(!settings_.loadsFail);
        if (settings_.loadsFail) {
            Log::warning("mediation: interstitial " + inQuotes(slot.unitId()) + " failed to load (no fill)");
        }
    }
}

void MediationWrapper::runDisplay() {
    if (display_ == AdDisplay::LoadingOverlay && now_ + 1e-5 >= overlayEndsAt_) {
        display_ = AdDisplay::ShowingAdvert;
        ++shows_;
        Log::debug("mediation: showing interstitial " + inQuotes(displayedUnit_));
    }
}

// One full-screen advert at a time, whichever service shows it.
bool MediationWrapper::screenTaken() const {
    return display_ != AdDisplay::None || VideoAdService::instance().phase() != VideoAdService::Phase::Idle ||
           AudienceNetwork::instance().interstitialOnScreen();
}

void MediationWrapper::runWaitingShows() {
    for (InterstitialSlot& slot : slots_) {
        if (!slot.checkDue(now_)) {
            continue;
        }
        if (!slot.loaded() || screenTaken()) {
            // Both cases keep the show waiting; a loaded advert stays in its slot until the screen
            // is free.
            slot.scheduleCheck(now_ + loadCheckSeconds);
            continue;
        }
        slot.takeForDisplay();
        // This makes screenTaken true for the slots later in this loop, so two ready adverts never
        // start together.
        display_ = AdDisplay::LoadingOverlay;
        displayedUnit_ = slot.unitId();
        overlayEndsAt_ = now_ + loadingOverlaySeconds;
    }
}

} // namespace engine::ads
