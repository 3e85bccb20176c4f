#pragma once

#include "platform/core/Behaviour.h"

namespace engine::ads {

// Keeps the advertising services' clocks running: lives on an object kept across scene loads and
// hands it every frame's real duration, so adverts load and show while the game is paused.
class MediationDriver : public Behaviour {
public:
    void onUpdate() override;
};

} // namespace engine::ads
