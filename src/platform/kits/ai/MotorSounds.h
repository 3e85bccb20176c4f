#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace engine::ai {

// What an enemy's motor and health sound like: a footstep for every stride it walks or runs, a
// shout the first time it engages, its gun on every shot, a grunt for a hit it survives. Sits on
// the enemy's root beside the motor and plays through the AudioSource there, each sound as
// loud as the listener's distance to the enemy allows. Its death cry is the scene's business.
class MotorSounds : public Behaviour {
public:
    // Takes of a step, used in turn.
    std::vector<ClipRef> footsteps;
    // One of them, in turn per enemy, is shouted on first sight of the player.
    std::vector<ClipRef> shouts;
    std::vector<ClipRef> grunts;
    ClipRef shot;
    // Metres along the ground per step: a walk and a run both step once a stride.
    float strideLength = 0.8f;
    float footstepVolume = 0.45f;
    float voiceVolume = 0.8f;
    float shotVolume = 0.7f;

    void onStart() override;
    void onUpdate() override;

private:
    void stepSounds(bool dead);
    void shoutOnce(bool engaging);
    void shotSounds(int shotsFired, bool dead);
    void hitSounds(float health, bool dead);
    void play(const ClipRef& clip, float volume);
    static const ClipRef& take(const std::vector<ClipRef>& clips, int& next);

    Vec3 lastPosition_;
    float strideLeft_ = 0;
    int nextStep_ = 0;
    int nextGrunt_ = 0;
    int nextShout_ = 0;
    int shotsHeard_ = 0;
    float healthSeen_ = 0;
    bool shouted_ = false;
};

} // namespace engine::ai
