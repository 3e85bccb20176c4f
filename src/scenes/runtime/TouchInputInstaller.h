#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Makes sure the engine has its input object with the touch-input kit before the scene's own
// behaviours run. The program should install it before the first scene; this covers a scene
// that is loaded first, as the tests and scripted runs do. It belongs on the scene's first root:
// a scene builder runs with hooks held, so the kit is installed when that root is created.
class TouchInputInstaller : public engine::Behaviour {
public:
    void onCreate() override;
};

} // namespace vantrel
