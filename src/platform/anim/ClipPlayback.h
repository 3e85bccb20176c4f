#pragma once

#include "platform/anim/ClipMixer.h"
#include "platform/anim/JointBinding.h"
#include "platform/anim/JointPose.h"

#include <memory>
#include <vector>

namespace engine {

class AnimationClipLibrary;
class GameObject;

// What the clip player and the state machine share: a mix of one library's clips that poses
// the joints under an object once a frame and sends the clips' events up from it.
class ClipPlayback {
public:
    void setLibrary(std::shared_ptr<const AnimationClipLibrary> library);
    const AnimationClipLibrary* library() const { return library_.get(); }
    ClipMixer& mixer() { return mixer_; }
    const ClipMixer& mixer() const { return mixer_; }

    // One frame: the mix moves on by `seconds`, the joints take the blended pose, then each event
    // that fell in the frame goes up from `owner` as a named message with an AnimationEvent. True
    // when the current clip ended a pass. A held pose is applied once, then left alone, so other
    // code may move a settled body's joints.
    bool step(GameObject& owner, float seconds);
    // Applies the pose of this moment without moving time.
    void pose(GameObject& owner);
    // Finds the joints again (after parts were added to or taken from the figure).
    void rebind() { binding_.reset(); }

private:
    void ensureBound(GameObject& owner);

    std::shared_ptr<const AnimationClipLibrary> library_;
    ClipMixer mixer_;
    JointBinding binding_;
    std::vector<JointPose> pose_;
    bool heldApplied_ = false;
};

} // namespace engine
