#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Desktop builds: the pointer is held in the window and hidden during play; Escape lets it go
// and takes it back.
class HideMouse : public engine::Behaviour {
public:
    bool MouseToggle = false;

    void onStart() override;
    void onUpdate() override;
};

} // namespace vantrel
