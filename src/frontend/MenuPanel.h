#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace vantrel {

// A panel of a menu that Esc can close: while its object is shown it is on its scene's
// PanelStack, the one shown last on top. Esc presses its back button (the same thing a click
// on it does, sound and all); without one Esc hides the panel. A panel that cannot be left
// that way (a failed level) keeps Esc from reaching what lies under it.
class MenuPanel : public engine::Behaviour {
public:
    // Scene-wired; none: Esc hides the panel's object.
    engine::Ref<engine::Button> backButton;
    // False: Esc does nothing while this panel is on top.
    bool closable = true;

    void onEnable() override;
    void onDisable() override;
    // Esc's action on this panel.
    void goBack();
};

} // namespace vantrel
