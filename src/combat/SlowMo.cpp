/*
 * Runs a routine that lowers the time scale, waits, then sets it to 1.
 */
#include "combat/SlowMo.h"

#include "platform/core/Log.h"
#include "platform/kits/fps/TimeUtility.h"

namespace vantrel {

void SlowMo::onStart() { startRoutine(slowDown()); }

engine::Routine SlowMo::slowDown() {
    engine::Log::debug("SlowMo Called");
    engine::fps::TimeUtility::setTimeScale(engine(), slowScale);
    // Four game seconds at a tenth speed last about 40 real seconds.
    co_await engine::WaitSeconds{slowSeconds};
    engine::fps::TimeUtility::setTimeScale(engine(), 1);
}

} // namespace vantrel
