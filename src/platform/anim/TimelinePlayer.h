#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

// Plays a scene's authored animation track over `duration` seconds of scaled time.
class TimelinePlayer : public Behaviour {
public:
    float duration = 10.0f;
    bool playOnAwake = true;

    void play();
    void pause() { playing_ = false; }
    // Goes on from where it was paused.
    void resume() { playing_ = true; }
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    void onStart() override;
    void onUpdate() override;

private:
    bool playing_ = false;
    float time_ = 0;
};

} // namespace engine
