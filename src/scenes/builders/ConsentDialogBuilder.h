#pragma once

#include "scenes/ConsentContent.h"

namespace engine {
class GameObject;
}

namespace vantrel {

class UserConsentManager;

// The consent dialog, for the consent scene and for the main menu's privacy button: the
// backdrop ("ConsentBackground"), the dialog ("TermsPanel", hidden until the manager shows it)
// with its rich text and link table, and the manager on a root object of its own.
class ConsentDialogBuilder {
public:
    // Under `canvas`; `privacyButton` is the scene's button that shows the dialog again (none in
    // the consent scene, where the manager never shows one).
    static UserConsentManager& build(engine::GameObject& canvas, const ConsentContent& content,
                                     engine::GameObject* privacyButton);

    ConsentDialogBuilder() = delete;

private:
    static engine::GameObject& dialog(engine::GameObject& canvas, const ConsentContent& content,
                                      UserConsentManager& manager);
    static void body(engine::GameObject& dialog, const ConsentContent& content);
};

} // namespace vantrel
