/*
 * Restores normal game speed by setting the time scale to 1.
 */
#include "missions/Vantrel_LevelSceneManagerScript.h"

#include "platform/core/Time.h"

namespace vantrel {

void Vantrel_LevelSceneManagerScript::ResumeLevelPopup() { time().setTimeScale(1.0f); }

} // namespace vantrel
