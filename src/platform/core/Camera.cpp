#include "platform/core/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace engine {

float Camera::aspect() const {
    const Screen& s = engine().screen();
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Screen& s = engine().screen();
    const Vec3 local = transform().inverseTransformDirection(world - transform().position());
    const float depth = local.z;
    const float halfHeight = std::tan(fieldOfView * 0.5f * math::degToRad);
    const float halfWidth = halfHeight * aspect();
    if (std::fabs(depth) < 1e-6f) {
        return {0.0f, 0.0f, 0.0f};
    }
    const float ndcX = local.x / (depth * halfWidth);
    const float ndcY = local.y / (depth * halfHeight);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(s.width), (ndcY + 1.0f) * 0.5f * static_cast<float>(s.height),
            depth};
}

Camera* Camera::drawing(Engine& engine) {
    Camera* first = nullptr;
    for (Scene* scene : {&engine.scenes().active(), &engine.scenes().persistent()}) {
        for (const auto& root : scene->roots()) {
            for (Camera* c : root->getComponentsInChildren<Camera>()) {
                if (!c->enabled()) {
                    continue;
                }
                if (c->gameObject().compareTag("MainCamera")) {
                    return c;
                }
                first = first != nullptr ? first : c;
            }
        }
    }
    return first;
}

} // namespace engine
