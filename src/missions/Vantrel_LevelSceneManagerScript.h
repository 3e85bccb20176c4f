#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Popup buttons of a chapter scene.
class Vantrel_LevelSceneManagerScript : public engine::Behaviour {
public:
    void ResumeLevelPopup();
};

} // namespace vantrel
