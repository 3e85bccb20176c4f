#pragma once

#include <string>

namespace engine::ads {

// The simulated network's interstitial of one ad-unit id: at most one advert loading or loaded,
// the pending-request flag, and a show that waits for the load.
class InterstitialSlot {
public:
    enum class State { Empty, Loading, Loaded, Failed };

    explicit InterstitialSlot(std::string unitId) : unitId_(std::move(unitId)) {}

    const std::string& unitId() const { return unitId_; }
    State state() const { return state_; }
    bool loaded() const { return state_ == State::Loaded; }
    bool requestPending() const { return pending_; }
    bool showWaiting() const { return showWaiting_; }

    // False while a request is pending. Keeps a loaded advert; anything else is dropped and a
    // new load, ending at `loadEndsAt`, begins.
    bool request(double loadEndsAt);
    // Consumes the pending request and starts waiting to be shown; false without one.
    bool show();
    // While a show waits: when it next looks whether the advert has loaded.
    void scheduleCheck(double at) { nextCheckAt_ = at; }
    bool checkDue(double now) const;
    void endWait() { showWaiting_ = false; }
    // The load has run its course: loaded, or failed (which also ends the request and the wait).
    void finishLoad(bool succeeded);
    bool loadDue(double now) const;
    // The advert has gone on screen: it is used up.
    void takeForDisplay();

private:
    std::string unitId_;
    State state_ = State::Empty;
    bool pending_ = false;
    bool showWaiting_ = false;
    double loadEndsAt_ = 0;
    double nextCheckAt_ = 0;
};

} // namespace engine::ads
