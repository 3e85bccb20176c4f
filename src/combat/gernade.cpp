#include "combat/gernade.h"

#include "platform/kits/fps/TimeUtility.h"

namespace vantrel {

// The physics step goes back to normal with the time scale.
void gernade::onStart() { engine::fps::TimeUtility::setTimeScale(engine(), 1); }

} // namespace vantrel
