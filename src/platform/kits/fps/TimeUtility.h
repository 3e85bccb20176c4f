#pragma once

namespace engine {
class Engine;
}

namespace engine::fps {

// Time-scale changes that keep physics smooth: the fixed step is scaled along with the time
// scale (0.02 s × scale, never 0), so slow motion slows the simulation instead of stepping it
// coarsely.
class TimeUtility {
public:
    // One step of an exponential fade toward `target`, for calling once per frame:
    // new = old + (target − old) × frame time × 60 × speed. The frame time is the scaled one, so a
    // paused game stays paused; the step never overshoots the target.
    static void fadeTimeScale(Engine& engine, float target, float speed);
    static void setTimeScale(Engine& engine, float scale);
};

} // namespace engine::fps
