/*
 * Sets the height from the elapsed share of the duration, rather than adding steps, so it ends
 * exactly on the target.
 */
#include "platform/kits/tween/Tween.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace engine {

Tween& Tween::moveY(GameObject& object, float targetY, float duration) {
    Tween& t = object.addComponent<Tween>();
    t.startY = object.transform().position().y;
    t.targetY = targetY;
    t.duration = duration;
    return t;
}

void Tween::onUpdate() {
    elapsed += time().deltaTime();
    // A duration of 0 or less gives 1, so the first update jumps to the target and finishes.
    const float k = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    Vec3 p = transform().position();
    p.y = startY + (targetY - startY) * k;
    transform().setPosition(p);
    if (k >= 1.0f) {
        setEnabled(false);
        engine().destroy(*this);
    }
}

} // namespace engine
