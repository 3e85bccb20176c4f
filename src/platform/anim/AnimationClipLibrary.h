#pragma once

#include "platform/anim/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The clips one kind of character plays, and the joints they move. Loaded once and shared by
// every character of that kind (players hold it through a shared pointer), so the joint table
// and each clip's joint-to-channel map are worked out here once, not per character.
class AnimationClipLibrary {
public:
    // A clip whose name is already taken replaces nothing: that is an error.
    void add(AnimationClip clip);

    int clipCount() const { return static_cast<int>(clips_.size()); }
    const AnimationClip& clip(int index) const { return clips_.at(static_cast<std::size_t>(index)).clip; }
    // -1 when there is no clip of that name.
    int find(std::string_view name) const;

    // Every joint some clip moves, in the order first met.
    int jointCount() const { return static_cast<int>(joints_.size()); }
    const std::string& jointName(int joint) const { return joints_.at(static_cast<std::size_t>(joint)); }
    // The clip's channel for that joint, or -1 when the clip leaves the joint at rest.
    int channelOf(int clip, int joint) const;

private:
    struct Entry {
        AnimationClip clip;
        std::vector<int> channels;  // by joint; joints added after this clip are at rest in it
    };
    int jointIndex(const std::string& name);

    std::vector<Entry> clips_;
    std::vector<std::string> joints_;
};

} // namespace engine
