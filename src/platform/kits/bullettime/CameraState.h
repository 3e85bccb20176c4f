#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace engine {
class GameObject;
}

namespace engine::bullettime {

// What the presets write into the action camera; the camera reads it every frame. The timed
// parts (action shot, slow motion) and the position target are set through ActionCamera.
struct CameraState {
    // Aimed at while present; otherwise the camera aims at lookAtPosition.
    Ref<GameObject> lookAtObject;
    Vec3 lookAtPosition;
    // Added to the aim point.
    Vec3 lookAtOffset;

    // While on, the camera's position target trails followObject (the bullet of the latest
    // shot): followDistance × lengthMultiplier behind it, plus cameraOffset in its own axes.
    bool follow = false;
    Ref<GameObject> followObject;
    Vec3 cameraOffset;
    float lengthMultiplier = 1;

    // Degrees; the camera's field of view eases toward the target. The saved value is the one
    // the camera had before any action, and what ending an action puts back.
    float fieldOfViewTarget = 60;
    float savedFieldOfView = 60;

    // Phase flags. Starting an action shot sets inAction; detections set detected and
    // lookAtRoot; a strike on a target sets targetHit and hitPosition.
    bool inAction = false;
    bool detected = false;
    bool targetHit = false;
    Ref<GameObject> lookAtRoot;
    Vec3 hitPosition;
};

} // namespace engine::bullettime
