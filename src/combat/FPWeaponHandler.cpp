/*
 * Answers the kit's auto-reload hook with true and starts no reload itself.
 */
#include "combat/FPWeaponHandler.h"

namespace vantrel {

bool FPWeaponHandler::tryAutoReload() { return true; }

} // namespace vantrel
