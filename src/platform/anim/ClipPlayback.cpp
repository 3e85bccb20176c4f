#include "platform/anim/ClipPlayback.h"

#include "platform/anim/AnimationClipLibrary.h"
#include "platform/core/GameObject.h"

#include <utility>
#include <vector>

namespace engine {

void ClipPlayback::setLibrary(std::shared_ptr<const AnimationClipLibrary> library) {
    library_ = std::move(library);
    mixer_.stop();
    binding_.reset();
    heldApplied_ = false;
}

void ClipPlayback::ensureBound(GameObject& owner) {
    if (!binding_.bound()) {
        binding_.bind(owner, *library_);
        pose_.resize(static_cast<std::size_t>(library_->jointCount()));
    }
}

bool ClipPlayback::step(GameObject& owner, float seconds) {
    // Nothing played yet leaves the joints as they are (a body posed by copying, say).
    if (library_ == nullptr || mixer_.empty() || (mixer_.settled() && heldApplied_)) {
        return false;
    }
    ensureBound(owner);
    // A handler may play another clip or send more events: they work on the mix, not this list.
    std::vector<AnimationEvent> fired;
    const bool passEnded = mixer_.advance(*library_, seconds, fired);
    mixer_.evaluate(*library_, binding_.rest(), pose_);
    binding_.apply(pose_);
    heldApplied_ = mixer_.settled();
    for (const AnimationEvent& e : fired) {
        owner.sendMessageUpwards(e.message, e);
    }
    return passEnded;
}

void ClipPlayback::pose(GameObject& owner) {
    if (library_ == nullptr) {
        return;
    }
    ensureBound(owner);
    mixer_.evaluate(*library_, binding_.rest(), pose_);
    binding_.apply(pose_);
}

} // namespace engine
