#pragma once

#include "platform/ui/Selectable.h"

#include <functional>
#include <vector>

namespace engine {

// A value between `minValue` and `maxValue` set by dragging a handle.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;

    Slider() : Selectable({300, 40}) {}

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    void addListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
    // Taller than wide: the bar runs bottom to top, else left to right.
    bool vertical() const { return size.y > size.x; }
    // Where the handle sits, 0 to 1 along the bar.
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }

private:
    float clamped(float v) const;
    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

} // namespace engine
