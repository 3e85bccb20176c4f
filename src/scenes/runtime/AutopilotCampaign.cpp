/*
 * Runs a list of levels in turn on one engine and gathers a result for each. The level is chosen
 * first, then its scene is requested, and the engine is stepped by hand until the pilot reports an
 * outcome, the frame limit is reached or the engine is asked to quit. Within the loop the order is
 * input, pilot, hook, step, hook, so the pilot acts on fresh input before the engine reads it.
 */
#include "scenes/runtime/AutopilotCampaign.h"

#include "platform/app/autopilot/Autopilot.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"
#include "scenes/runtime/LevelChoice.h"

#include <chrono>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace vantrel {

std::vector<AutopilotCampaign::Result> AutopilotCampaign::play(engine::Engine& engine, const std::vector<Level>& levels,
                                                               std::optional<long> frames, const Hooks& hooks) {
    std::vector<Result> results;
    for (const Level& level : levels) {
        results.push_back(playOne(engine, level, frames, hooks));
        // Tested after the push, so a level cut short by the quit still has its result in the
        // list.
        if (engine.quitRequested()) {
            break;
        }
    }
    return results;
}

AutopilotCampaign::Result AutopilotCampaign::playOne(engine::Engine& engine, const Level& level,
                                                     std::optional<long> frames, const Hooks& hooks) {
    // A scene name that no chapter has ends the whole run with an exception, and the results
    // gathered so far go with it.
    if (!LevelChoice::choose(level.scene, level.level)) {
        throw std::invalid_argument("\"" + level.scene + "\" is no chapter's scene; the autopilot plays chapter levels");
    }
    engine.scenes().loadScene(level.scene);
    engine::InputState& input = engine::InputSource::install(engine).state;
    // Measured, never fed to the game.
    const auto wallStart = std::chrono::steady_clock::now();
    engine::Autopilot pilot(engine);
    Result result{level};
    // The load happens at the end of the first step: the pilot starts on the level's first frame.
    input.beginFrame();
    if (hooks.beforeStep) hooks.beforeStep();
    engine.step(frameSeconds);
    if (hooks.afterStep) hooks.afterStep();
    // Counts from 1 because the loading step above was a frame too: with a limit of 3 the loop
    // runs for i = 1 and 2, three steps in all.
    for (long i = 1; pilot.outcome() == engine::Autopilot::Outcome::Playing && (!frames || i < *frames) &&
                     !engine.quitRequested();
         ++i) {
        input.beginFrame();
        pilot.beforeFrame();
        // The pilot can settle the outcome in beforeFrame; that frame is then neither stepped nor
        // counted.
        if (pilot.outcome() != engine::Autopilot::Outcome::Playing) {
            break;
        }
        if (hooks.beforeStep) hooks.beforeStep();
        engine.step(frameSeconds);
        if (hooks.afterStep) hooks.afterStep();
        result.frames = i + 1;
    }
    // Running out of frames or a quit request leaves the outcome at Playing, which counts as not
    // won, so describe prints "lost".
    result.won = pilot.outcome() == engine::Autopilot::Outcome::Won;
    result.gameSeconds = pilot.gameSeconds();
    // Includes the time spent in the hooks, so a slow recorder raises the time per frame.
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

std::string AutopilotCampaign::describe(const Result& r) {
    std::ostringstream out;
    out << r.level.scene << " level " << r.level.level << ": " << (r.won ? "won" : "lost") << ", " << std::fixed
        << std::setprecision(1) << r.gameSeconds << " s of game time, " << std::setprecision(2) << r.wallSeconds
        << " s wall time, " << r.frames << " frames, " << std::setprecision(1)
        << (r.frames > 0 ? r.wallSeconds / static_cast<double>(r.frames) * 1e6 : 0.0) << " us a frame";
    return out.str();
}

} // namespace vantrel
