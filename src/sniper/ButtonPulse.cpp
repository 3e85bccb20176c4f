/*
 * Blends the face's colour along a cosine wave, from the resting colour that Play() saves and
 * Stop() restores.
 */
#include "sniper/ButtonPulse.h"

#include "platform/core/Time.h"

#include <cmath>
#include <numbers>

namespace vantrel {

void ButtonPulse::Play() {
    // A second Play() during the animation must not save the colour, which may be a blend by then;
    // it only restarts the phase.
    if (!playing_ && face) {
        rest_ = face->color;
    }
    playing_ = true;
    phase_ = 0;
}

void ButtonPulse::Stop() {
    if (playing_ && face) {
        face->color = rest_;
    }
    playing_ = false;
}

void ButtonPulse::onUpdate() {
    if (!playing_ || !face || periodSeconds <= 0) {
        return;
    }
    phase_ = std::fmod(phase_ + time().unscaledDeltaTime() / periodSeconds, 1.0f);
    // Phase 0 gives t = 0, 0.25 gives 0.5 and 0.5 gives 1, so the wrap back to 0 meets the resting
    // colour without a jump.
    const float t = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase_);
    face->color = engine::Color::lerp(rest_, glow, t);
}

} // namespace vantrel
