#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Carried by the chapter scenes; it has no work of its own.
class Vantrel_DesertLevelManagerScript : public engine::Behaviour {};

} // namespace vantrel
