#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kits/sniperkit/GunHandler.h"

namespace vantrel {

// The scope's view on the overlay: dark bars around a square sight with a crosshair, shown
// while the scene's sniper gun handler is zoomed in; the rifle held in view goes meanwhile.
class ScopeOverlay : public engine::Behaviour {
public:
    static constexpr float sightSide = 760;

    engine::Ref<engine::GameObject> heldModel;

    void onCreate() override;
    void onLateUpdate() override;

    bool shown() const { return sight_ && sight_->activeSelf(); }

private:
    engine::sniperkit::GunHandler* handler();

    engine::Ref<engine::GameObject> sight_;
    engine::Ref<engine::sniperkit::GunHandler> handler_;
};

} // namespace vantrel
