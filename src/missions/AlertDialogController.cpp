/*
 * Copies the shared message into the label whenever the box is enabled.
 */
#include "missions/AlertDialogController.h"

namespace vantrel {

void AlertDialogController::onEnable() { Text->text = MessageText; }

} // namespace vantrel
