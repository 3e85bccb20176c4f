#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

#include <vector>

namespace engine {

// Plays one clip at a time (`play` restarts it; a new clip replaces the old one) plus any number
// of fire-and-forget one-shots. The mixer of the audio device reads what is playing; headless,
// playback only advances in time.
class AudioSource : public Behaviour {
public:
    ClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void play();
    void stop();
    void pause() { paused_ = true; }
    void unPause() { paused_ = false; }
    void playOneShot(const ClipRef& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_ && !paused_; }
    // Seconds into the current clip.
    float playhead() const { return playhead_; }
    // How many times play() or playOneShot() started a sound; what tests listen for.
    int timesStarted() const { return timesStarted_; }
    const ClipRef& lastStarted() const { return lastStarted_; }

    struct OneShot {
        ClipRef clip;
        float volumeScale;
        float playhead;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float playhead_ = 0;
    int timesStarted_ = 0;
    ClipRef lastStarted_;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
