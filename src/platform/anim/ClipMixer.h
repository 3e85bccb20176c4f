#pragma once

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/JointPose.h"

#include <span>
#include <vector>

namespace engine {

class AnimationClip;
class AnimationClipLibrary;

// The clips in a character's mix and their weights. One clip is current (the last one played or
// faded to); the others are fading out. Where the weights add up to less than 1 (a fade in from
// nothing) the rest pose makes up the difference. Only the current clip sends events and ends
// passes: a clip fading out has already been left by the game.
class ClipMixer {
public:
    static constexpr float defaultFadeSeconds = 0.3f;
    // A flurry of restarts cannot grow the mix without bound: beyond this the faintest goes.
    static constexpr std::size_t maxInstances = 8;
    // A frame longer than this many passes of a looping clip skips the events of the rest.
    static constexpr int maxPassesPerStep = 16;
    static constexpr float weightSnap = 1e-4f;

    // Starts `clip` from its beginning at full weight and drops everything else.
    void play(int clip, float speed = 1);
    // Fades `clip` in over `seconds` and every other clip out over the same time. A clip still
    // playing in the mix carries on from where it is, unless `restart` asks for a fresh pass.
    void crossFade(int clip, float seconds, bool restart = false, float speed = 1);
    void stop() { instances_.clear(); }

    // Moves every clip on by `seconds`, appending the current clip's events in the order they
    // fall. True when the current clip ended a pass (a loop wrapped, or a one-shot reached its end).
    bool advance(const AnimationClipLibrary& library, float seconds, std::vector<AnimationEvent>& events);
    // The blended local pose of every joint of the library; `rest` gives each joint's built pose.
    void evaluate(const AnimationClipLibrary& library, std::span<const JointPose> rest, std::span<JointPose> out) const;

    bool empty() const { return instances_.empty(); }
    // -1 when nothing plays.
    int current() const { return instances_.empty() ? -1 : instances_.back().clip; }
    float currentTime() const { return instances_.empty() ? 0.0f : instances_.back().time; }
    bool currentFinished() const { return !instances_.empty() && instances_.back().finished; }
    // In the mix and not yet at the end of a one-shot.
    bool isPlaying(int clip) const;
    // The clip's share of the pose now, 0 to 1.
    float weight(int clip) const;
    bool fading() const;
    // Nothing more will change until the mix is told something new: a held last frame.
    bool settled() const;

private:
    struct Instance {
        int clip;
        float time;
        float weight;
        float target;
        float fadeRate;  // weight per second
        float speed;
        bool atPassStart;
        bool finished;
    };

    void fadeOthersOut(float seconds);
    static void fade(Instance& in, float seconds);
    // Plays one instance on; returns whether it ended a pass.
    static bool run(Instance& in, const AnimationClip& clip, float seconds, std::vector<AnimationEvent>* events);
    static void collectEvents(const AnimationClip& clip, float from, float to, bool fromStart,
                              std::vector<AnimationEvent>& events);
    void dropFaded();
    JointPose sample(const AnimationClipLibrary& library, const Instance& in, int joint, const JointPose& rest) const;

    std::vector<Instance> instances_;
};

} // namespace engine
