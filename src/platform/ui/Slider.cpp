#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::clamped(float v) const {
    const float low = std::min(minValue, maxValue);
    // Not a number (a damaged setting) puts the handle at the start, never nowhere.
    return std::isnan(v) ? low : std::clamp(v, low, std::max(minValue, maxValue));
}

void Slider::setValue(float v) {
    const float next = clamped(v);
    if (next == value_) {
        return;
    }
    value_ = next;
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        listener(value_);
    }
}

void Slider::setValueWithoutNotify(float v) { value_ = clamped(v); }

float Slider::normalizedValue() const {
    return maxValue != minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

} // namespace engine
