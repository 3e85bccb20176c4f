/*
 * Activates the wired level starter when this object is created.
 */
#include "missions/Vantrel_LevelIntroBikeScript.h"

namespace vantrel {

void Vantrel_LevelIntroBikeScript::onCreate() { LevelStarter->setActive(true); }

} // namespace vantrel
