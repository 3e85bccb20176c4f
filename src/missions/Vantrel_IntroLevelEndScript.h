#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantrel {

// The end of the intro cut-scene: a skip button that appears a while after the cut-scene starts
// and leads to the main menu.
class Vantrel_IntroLevelEndScript : public engine::Behaviour {
public:
    static constexpr float secondsBeforeSkipButton = 3.8f;
    static constexpr const char* mainMenuScene = "VantrelMainMenu";

    // Scene-wired.
    engine::Ref<engine::GameObject> SkipButton;

    void onEnable() override;

    void JumpToMenu();
};

} // namespace vantrel
