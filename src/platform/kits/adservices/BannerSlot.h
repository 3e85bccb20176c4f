#pragma once

#include "platform/kits/adservices/AdPosition.h"
#include "platform/kits/adservices/AdSize.h"

#include <string>

namespace engine::ads {

// The simulated network's banner of one ad-unit id. It keeps the size and position it was
// created with; once loaded it is on screen unless hidden.
class BannerSlot {
public:
    enum class State { Loading, Loaded, Failed };

    BannerSlot(std::string unitId, AdSize size, AdPosition position, double loadEndsAt)
        : unitId_(std::move(unitId)), size_(size), position_(position), loadEndsAt_(loadEndsAt) {}

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    State state() const { return state_; }
    bool hidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool onScreen() const { return state_ == State::Loaded && !hidden_; }

    bool loadDue(double now) const { return state_ == State::Loading && now + 1e-5 >= loadEndsAt_; }
    void finishLoad(bool succeeded) { state_ = succeeded ? State::Loaded : State::Failed; }

private:
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    double loadEndsAt_;
    State state_ = State::Loading;
    bool hidden_ = false;
};

} // namespace engine::ads
