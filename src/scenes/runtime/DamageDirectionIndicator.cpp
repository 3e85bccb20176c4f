/*
 * Turns damage messages into fading markers. DamageFrom stores a hit's origin and real time in the
 * slot of one marker, and onLateUpdate works out each marker's visibility, bearing and alpha from
 * that slot every frame. Slot i belongs to marker i, and a negative time means the slot has not
 * been used.
 */
#include "scenes/runtime/DamageDirectionIndicator.h"

#include "platform/core/MathUtil.h"
#include "platform/core/Time.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <numbers>

namespace vantrel {

namespace {
constexpr float radians = std::numbers::pi_v<float> / 180.0f;
// Degrees between the pieces of one marker along the ring.
constexpr float pieceSpread = 7.0f;
} // namespace

// Sine gives x and cosine gives y, so 0 degrees is the top of the ring at (0, 250) and 90 degrees
// its right edge at (250, 0).
engine::Vec2 DamageDirectionIndicator::ringPoint(float degrees) {
    return engine::Vec2{std::sin(degrees * radians), std::cos(degrees * radians)} * ringRadius;
}

void DamageDirectionIndicator::DamageFrom(engine::Vec3 origin) {
    const auto* events = engine::fps::PlayerEventHandler::findFor(gameObject());
    if (markers.empty() || (events != nullptr && events->dead)) {
        return;
    }
    // Must come before markerFor, which indexes the slots; the empty check above ensures there is
    // at least one. Hits already stored are kept.
    hits_.resize(markers.size());
    hits_[markerFor(origin)] = {origin, time().realTime()};
}

// A slot with a nearby origin wins, even if its marker has faded. Otherwise the smallest time is
// taken, which is an unused slot while one remains: with times 5.0, -1 and 3.0, a hit from a new
// spot goes to slot 1.
std::size_t DamageDirectionIndicator::markerFor(engine::Vec3 origin) const {
    std::size_t oldest = 0;
    for (std::size_t i = 0; i < hits_.size(); ++i) {
        if (hits_[i].at >= 0 && hits_[i].origin.distance(origin) < sameSourceMetres) {
            return i;
        }
        if (hits_[i].at < hits_[oldest].at) {
            oldest = i;
        }
    }
    return oldest;
}

void DamageDirectionIndicator::onLateUpdate() {
    const engine::Transform& eye = view ? view->transform() : transform();
    const double now = time().realTime();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (!markers[i]) {
            continue;
        }
        // The slots are empty until the first hit, so the index is checked before the slot is
        // read.
        const bool live = i < hits_.size() && hits_[i].at >= 0 && now - hits_[i].at < showSeconds;
        if (markers[i]->activeSelf() != live) {
            markers[i]->setActive(live);
        }
        if (live) {
            const float degrees = engine::math::signedHorizontalAngle(eye.forward(), eye.position(), hits_[i].origin);
            const auto age = static_cast<float>(now - hits_[i].at);
            // Fades in a straight line: at 0.6 s, half of the 1.2 s, the alpha is 0.425.
            place(*markers[i], degrees, markerAlpha * (1.0f - age / showSeconds));
        }
    }
}

void DamageDirectionIndicator::place(engine::GameObject& marker, float degrees, float alpha) const {
    // Centres the pieces on the bearing: three of them lie at -7, 0 and +7 degrees from it.
    const float middle = static_cast<float>(marker.childCount() - 1) / 2.0f;
    for (std::size_t k = 0; k < marker.childCount(); ++k) {
        engine::GameObject& piece = marker.child(k);
        const engine::Vec2 at = ringPoint(degrees + (static_cast<float>(k) - middle) * pieceSpread);
        piece.transform().setLocalPosition({at.x, at.y, 0});
        if (auto* image = piece.getComponent<engine::Image>()) {
            image->color.a = alpha;
        }
    }
}

} // namespace vantrel
