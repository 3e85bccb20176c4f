/*
 * Installs the touch input kit on the engine when the behaviour is created.
 */
#include "scenes/runtime/TouchInputInstaller.h"

#include "platform/kits/touch/TouchInput.h"

namespace vantrel {

void TouchInputInstaller::onCreate() { engine::touch::TouchInput::install(engine()); }

} // namespace vantrel
