#pragma once

#include "platform/anim/ClipMixer.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimationClipLibrary;

// Plays a character's clips by name on the joints under its object: play() cuts to a clip,
// crossFade() blends the current pose into it. The pose is applied after every per-frame call
// and routine of the frame (onLateUpdate), in scaled time, so bullet time slows it too. A clip's
// events go up the object as named messages carrying an AnimationEvent.
class ClipPlayer : public Behaviour {
public:
    // Played from its start on the first frame, when set.
    std::string playOnStart;
    // Multiplies the speed of every clip; 0 freezes the pose.
    float speed = 1.0f;

    void setClips(std::shared_ptr<const AnimationClipLibrary> library);
    const AnimationClipLibrary* clips() const { return playback_.library(); }
    bool hasClip(std::string_view name) const;

    // False, with a warning, for a clip the library does not have.
    bool play(std::string_view name);
    bool crossFade(std::string_view name, float seconds = ClipMixer::defaultFadeSeconds);
    // Like crossFade, but always from the clip's start (a hit reaction on a hit reaction).
    bool crossFadeFromStart(std::string_view name, float seconds = ClipMixer::defaultFadeSeconds);
    // The pose stays as it is.
    void stop() { playback_.mixer().stop(); }

    // In the mix and not past the end of a one-shot.
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;
    // The clip being played or faded to; empty when none.
    std::string currentClip() const;
    float weight(std::string_view name) const;
    const ClipMixer& mixer() const { return playback_.mixer(); }
    // Poses the joints now, without waiting for the frame.
    void sample() { playback_.pose(gameObject()); }
    void rebindJoints() { playback_.rebind(); }

    void onStart() override;
    void onLateUpdate() override;

private:
    int clipIndex(std::string_view name) const;

    ClipPlayback playback_;
};

} // namespace engine
