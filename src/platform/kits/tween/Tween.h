#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

class GameObject;

// Moves its object's world height from where it was to `targetY` over `duration` seconds of
// scaled time, evenly (the tweening library's default easing), then removes itself.
class Tween : public Behaviour {
public:
    static Tween& moveY(GameObject& object, float targetY, float duration);

    float startY = 0;
    float targetY = 0;
    float duration = 1;
    float elapsed = 0;

    void onUpdate() override;
};

} // namespace engine
