#include "platform/kits/adservices/MediationWrapper.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace engine::ads {

namespace {
std::string quoted(std::string_view unitId) { return "\"" + std::string(unitId) + "\""; }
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

void MediationWrapper::resetForTests() { storage().reset(); }

void MediationWrapper::attach(Engine& engine) {
    if (driver_ && &driver_->engine() == &engine) {
        return;
    }
    GameObject& holder = engine.createObject("MediationWrapper");
    driver_ = &holder.addComponent<MediationDriver>();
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
    if (!wasLoaded) {
        ++loads_;
        Log::debug("mediation: loading interstitial " + quoted(unitId));
    }
}

void MediationWrapper::showInterstitial(std::string_view unitId) {
    InterstitialSlot* slot = find(unitId);
    if (slot == nullptr || !slot->show()) {
        return;
    }
    slot->scheduleCheck(now_);
    runWaitingShows();
}

void MediationWrapper::close() {
    if (display_ != AdDisplay::ShowingAdvert) {
        return;
    }
    Log::debug("mediation: interstitial " + quoted(displayedUnit_) + " closed");
    display_ = AdDisplay::None;
    displayedUnit_.clear();
}

void MediationWrapper::tick(float realSeconds) {
    now_ += std::max(realSeconds, 0.0f);
    finishDueLoads();
    runDisplay();
    runWaitingShows();
}

void MediationWrapper::finishDueLoads() {
    for (InterstitialSlot& slot : slots_) {
        if (!slot.loadDue(now_)) {
            continue;
        }
        slot.finishLoad(!settings_.loadsFail);
        if (settings_.loadsFail) {
            Log::warning("mediation: interstitial " + quoted(slot.unitId()) + " failed to load (no fill)");
        }
    }
}

void MediationWrapper::runDisplay() {
    if (display_ == AdDisplay::LoadingOverlay && now_ + 1e-5 >= overlayEndsAt_) {
        display_ = AdDisplay::ShowingAdvert;
        ++shows_;
        Log::debug("mediation: showing interstitial " + quoted(displayedUnit_));
    }
}

void MediationWrapper::runWaitingShows() {
    for (InterstitialSlot& slot : slots_) {
        if (!slot.checkDue(now_)) {
            continue;
        }
        if (!slot.loaded() || display_ != AdDisplay::None) {
            slot.scheduleCheck(now_ + loadCheckSeconds);
            continue;
        }
        slot.takeForDisplay();
        display_ = AdDisplay::LoadingOverlay;
        displayedUnit_ = slot.unitId();
        overlayEndsAt_ = now_ + loadingOverlaySeconds;
    }
}

} // namespace engine::ads
