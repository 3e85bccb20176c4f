/*
 * Schedules the destruction when the object is enabled, so a template kept switched off starts no
 * countdown.
 */
#include "scenes/runtime/EffectLifetime.h"

#include "platform/core/Engine.h"

namespace vantrel {

void EffectLifetime::onEnable() { engine().destroy(gameObject(), seconds); }

} // namespace vantrel
