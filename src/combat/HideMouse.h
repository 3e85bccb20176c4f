#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Desktop builds: the pointer is held in the window and hidden during play; Escape lets it go
// and takes it back.
class HideMouse : public engine::Behaviour {
public:
    bool MouseToggle = false;
    // Set by a scene that decides the pointer from its own state (a mission pauses on Escape and
    // frees the pointer with its panels): Escape still flips MouseToggle, but the scene keeps the
    // flag and the pointer in step and is the only one to ask for the lock.
    bool followsGame = false;

    void onStart() override;
    void onUpdate() override;

private:
    void apply();
};

} // namespace vantrel
