/*
 * Builds the scope once from four dark bars and two hairlines, then shows or hides it each late
 * update to follow the scene's GunHandler. handler() looks that component up on first need and
 * keeps it for later frames. The overlay's own active state remembers the last zoom state, so the
 * held model is switched only when the overlay changes.
 */
#include "scenes/runtime/ScopeOverlay.h"

#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "scenes/builders/UiFactory.h"

namespace vantrel {

namespace {
constexpr engine::Color dark{0.02f, 0.02f, 0.02f, 1};
constexpr engine::Color hair{0, 0, 0, 0.85f};
} // namespace

void ScopeOverlay::onCreate() {
    engine::GameObject& sight = UiFactory::node(gameObject(), "Scope", UiFactory::screenCentre);
    const float half = sightSide / 2;
    // With a 1920 x 1080 screen size, side is (1920 - 760) / 2 = 580 and the left bar's centre is
    // -380 - 290 = -670, so the bar spans from the screen's edge at -960 to the sight's edge at
    // -380.
    const float side = (UiFactory::screenSize.x - sightSide) / 2;
    UiFactory::panel(sight, "Left", {-half - side / 2, 0}, {side, UiFactory::screenSize.y}, dark);
    UiFactory::panel(sight, "Right", {half + side / 2, 0}, {side, UiFactory::screenSize.y}, dark);
    const float band = (UiFactory::screenSize.y - sightSide) / 2;
    UiFactory::panel(sight, "Top", {0, half + band / 2}, {sightSide, band}, dark);
    UiFactory::panel(sight, "Bottom", {0, -half - band / 2}, {sightSide, band}, dark);
    UiFactory::panel(sight, "Horizontal", {0, 0}, {sightSide, 3}, hair);
    UiFactory::panel(sight, "Vertical", {0, 0}, {3, sightSide}, hair);
    sight.setActive(false);
    sight_ = &sight;
}

engine::sniperkit::GunHandler* ScopeOverlay::handler() {
    // While no handler is found the search repeats on each call, so one added later is still
    // picked up.
    if (!handler_) {
        for (const auto& root : gameObject().scene().roots()) {
            if (auto* found = root->getComponentInChildren<engine::sniperkit::GunHandler>()) {
                handler_ = found;
                break;
            }
        }
    }
    return handler_.get();
}

void ScopeOverlay::onLateUpdate() {
    const engine::sniperkit::GunHandler* guns = handler();
    // A handler that is switched off while zoomed also closes the scope and brings the held model
    // back.
    const bool zoomed = guns != nullptr && guns->zoomed() && guns->isActiveAndEnabled();
    if (sight_ && sight_->activeSelf() != zoomed) {
        sight_->setActive(zoomed);
        if (heldModel) {
            heldModel->setActive(!zoomed);
        }
    }
}

} // namespace vantrel
