/*
 * Tracks one interstitial from request through load to display, keeping the request and the
 * waiting show as flags apart from the load state.
 */
#include "platform/kits/adservices/InterstitialSlot.h"

namespace engine::ads {

namespace {
// Same tolerance as the engine's routine waits, so a 0.1 s step lands on the check it aims at.
constexpr double tolerance = 1e-5;
} // namespace

bool InterstitialSlot::request(double loadEndsAt) {
    if (pending_) {
        return false;
    }
    pending_ = true;
    // An advert still loaded serves the new request; a load under way is restarted with the new
    // deadline.
    if (state_ != State::Loaded) {
        state_ = State::Loading;
        loadEndsAt_ = loadEndsAt;
    }
    return true;
}

bool InterstitialSlot::show() {
    if (!pending_) {
        return false;
    }
    pending_ = false;
    showWaiting_ = true;
    return true;
}

bool InterstitialSlot::checkDue(double now) const { return showWaiting_ && now + tolerance >= nextCheckAt_; }

bool InterstitialSlot::loadDue(double now) const {
    return state_ == State::Loading && now + tolerance >= loadEndsAt_;
}

void InterstitialSlot::finishLoad(bool succeeded) {
    if (succeeded) {
        state_ = State::Loaded;
        return;
    }
    state_ = State::Failed;
    pending_ = false;
    // Without this the show would go on checking for an advert that is not coming.
    showWaiting_ = false;
}

void InterstitialSlot::takeForDisplay() {
    state_ = State::Empty;
    showWaiting_ = false;
}

} // namespace engine::ads
