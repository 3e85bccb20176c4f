#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace engine {

class Engine;

// A perspective camera looking along its object's forward direction over the whole screen.
class Camera : public Behaviour {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    // Screen pixels of a world point: x right and y up from the bottom-left corner, z the
    // distance in front of the camera (negative behind it, where x and y come out mirrored).
    Vec3 worldToScreenPoint(Vec3 world) const;
    float aspect() const;

    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    void onEnable() override;
    void onDisable() override;

    // The camera the frame is drawn with, as RenderList picks it: in scene order (the level's
    // scene, then the one kept across loads), the first enabled camera on an active object
    // tagged "MainCamera", else the first enabled one; none without any.
    static Camera* drawing(Engine& engine);

private:
    static Camera* drawingInSceneOrder(Engine& engine);
    void leave();
    bool listed_ = false;
};

} // namespace engine
