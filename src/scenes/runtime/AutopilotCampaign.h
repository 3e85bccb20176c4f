#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace vantrel {

// Chapter levels played one after another by the autopilot on a headless engine, each chosen as
// the chapter map would and loaded afresh, at a fixed 1/60 s a frame.
class AutopilotCampaign {
public:
    struct Level {
        std::string scene;
        int level = 0;
    };
    struct Result {
        Level level;
        bool won = false;
        double gameSeconds = 0;
        double wallSeconds = 0;
        long frames = 0;
    };
    // Around every step of the engine (a recorder).
    struct Hooks {
        std::function<void()> beforeStep;
        std::function<void()> afterStep;
    };
    static constexpr float frameSeconds = 1.0f / 60.0f;

    // `frames`: at most this many frames a level. The engine has its input and touch kit.
    static std::vector<Result> play(engine::Engine& engine, const std::vector<Level>& levels,
                                    std::optional<long> frames = std::nullopt, const Hooks& hooks = {});
    // "rainGame Scene level 3: won, 81.2 s of game time, 0.41 s wall time, 4872 frames, 84.2 us a frame"
    static std::string describe(const Result& result);

    AutopilotCampaign() = delete;

private:
    static Result playOne(engine::Engine& engine, const Level& level, std::optional<long> frames, const Hooks& hooks);
};

} // namespace vantrel
