#include "platform/core/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Every live camera of every engine, as Canvas keeps its own: several HUD parts ask for the
// drawing camera each frame, and walking every object for it cost more than the rest of their work.
std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> all;
    return all;
}
} // namespace

Camera::Camera(const Camera& other)
    : Behaviour(other), fieldOfView(other.fieldOfView), nearClip(other.nearClip), farClip(other.farClip) {}

Camera::~Camera() { leave(); }

void Camera::onEnable() {
    if (!listed_) {
        liveCameras().push_back(this);
        listed_ = true;
    }
}

void Camera::onDisable() { leave(); }

void Camera::leave() {
    if (listed_) {
        auto& all = liveCameras();
        all.erase(std::find(all.begin(), all.end(), this));
        listed_ = false;
    }
}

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
    // The list holds no order, so it answers only when the answer cannot depend on scene order:
    // exactly one tagged candidate, or none tagged and one at most. Anything else walks.
    const Scene* level = &engine.scenes().active();
    const Scene* kept = &engine.scenes().persistent();
    Camera* tagged = nullptr;
    Camera* untagged = nullptr;
    int taggedCount = 0;
    int untaggedCount = 0;
    for (Camera* c : liveCameras()) {
        const GameObject& o = c->gameObject();
        if (&c->engine() != &engine || (&o.scene() != level && &o.scene() != kept) || !c->enabled() ||
            !o.activeInHierarchy()) {
            continue;
        }
        if (o.compareTag("MainCamera")) {
            tagged = c;
            ++taggedCount;
        } else {
            untagged = c;
            ++untaggedCount;
        }
    }
    if (taggedCount == 1) {
        return tagged;
    }
    if (taggedCount == 0 && untaggedCount <= 1) {
        return untagged;
    }
    return drawingInSceneOrder(engine);
}

Camera* Camera::drawingInSceneOrder(Engine& engine) {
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
