/*
 * Turns the saved slider value into a multiplier for the look speed, reading the store afresh on
 * each call.
 */
#include "store/LookSensitivity.h"

#include "platform/prefs/SettingsStore.h"
#include "store/PrefKeys.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

float LookSensitivity::stored() {
    const float v = engine::SettingsStore::active().getFloat(PrefKeys::sensor);
    return std::isfinite(v) ? v : 0.0f;
}

float LookSensitivity::factor() { return factorFor(stored()); }

float LookSensitivity::factorFor(float sliderValue) {
    // The finite test comes first because clamp would let NaN through. A slider at 0.5 gives 2, -1
    // gives 0.25, and 7 is held to 1 and gives 4.
    const float v = std::isfinite(sliderValue) ? std::clamp(sliderValue, lowest, highest) : 0.0f;
    return std::pow(range, v);
}

} // namespace vantrel
