#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

#include <string>

namespace engine::fps {

class PlayerEventHandler;

// The aiming mark in the middle of the screen: its texture drawn centred in `color`. Disabled it
// is not drawn, nor while hidden, nor while zoomed in or dead when told to hide then.
class SimpleCrosshair : public Behaviour {
public:
    Color color = Color::white();
    std::string texture = "crosshair";
    // Width and height in reference pixels (a 1920 × 1080 screen).
    float size = 48;
    bool hideWhileZoomed = true;
    bool hideWhenDead = true;
    // Hidden when told, whatever else holds (another camera has the view).
    bool hidden = false;

    // Whether the renderer draws it this frame.
    bool shown() const;

private:
    mutable Ref<PlayerEventHandler> events_;
};

} // namespace engine::fps
