#pragma once

#include "platform/anim/JointPose.h"
#include "platform/core/Ref.h"

#include <span>
#include <vector>

namespace engine {

class AnimationClipLibrary;
class GameObject;

// The objects a character's clips move: each joint of the library found by name among the
// animated object and its descendants, and the placement it had then (its rest pose). Joints are
// kept as checked references, so a head shot off the body is simply no longer posed, and a copy
// of the character poses its own joints.
class JointBinding {
public:
    // Finds the joints under `root`; a joint that is not there is reported once and skipped.
    void bind(GameObject& root, const AnimationClipLibrary& library);
    void reset();
    bool bound() const { return bound_; }

    std::span<const JointPose> rest() const { return rest_; }
    // Sets each joint still alive to its entry of `pose` (one per joint of the library).
    void apply(std::span<const JointPose> pose) const;

private:
    std::vector<Ref<GameObject>> joints_;
    std::vector<JointPose> rest_;
    bool bound_ = false;
};

} // namespace engine
