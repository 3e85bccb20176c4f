#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine {

// The keyframes of one joint's rotation (slerp) or position (lerp), in time order. Before the
// first key and after the last a one-shot clip holds the nearest key; a looping clip blends from
// the last key round to the first, so a loop needs no copy of its first key at its end.
template <class V>
class KeyTrack {
public:
    struct Key {
        float time;
        V value;
    };

    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }

    // Keys go in time order; the content reader reports a file that breaks it.
    void add(float time, V value) {
        if (!keys_.empty() && !(time > keys_.back().time)) {
            throw std::invalid_argument("keys must be added in increasing time");
        }
        keys_.push_back({time, value});
    }

    V sample(float time, float length, bool loop) const {
        if (keys_.size() == 1) {
            return keys_.front().value;  // a held pose: nothing to blend
        }
        const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                            [](float t, const Key& k) { return t < k.time; });
        if (after == keys_.begin()) {
            return loop ? wrapped(time + length, length) : keys_.front().value;
        }
        if (after == keys_.end()) {
            return loop ? wrapped(time, length) : keys_.back().value;
        }
        const Key& a = *(after - 1);
        return blend(a.value, after->value, (time - a.time) / (after->time - a.time));
    }

private:
    // Between the last key and the first key of the next pass; `time` counts from this pass's start.
    V wrapped(float time, float length) const {
        const Key& last = keys_.back();
        const float span = keys_.front().time + length - last.time;
        if (span <= 0.0f) {
            return last.value;
        }
        return blend(last.value, keys_.front().value, (time - last.time) / span);
    }

    static Vec3 blend(Vec3 a, Vec3 b, float t) { return Vec3::lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }
    static Quat blend(Quat a, Quat b, float t) { return Quat::slerp(a, b, t); }

    std::vector<Key> keys_;
};

} // namespace engine
