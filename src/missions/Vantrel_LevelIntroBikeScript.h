#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantrel {

// Switches the level starter on once the intro object exists.
class Vantrel_LevelIntroBikeScript : public engine::Behaviour {
public:
    // Scene-wired.
    engine::Ref<engine::GameObject> LevelStarter;

    void onCreate() override;
};

} // namespace vantrel
