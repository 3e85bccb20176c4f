/*
 * Assembles the consent dialog under a canvas and ties it to a manager on a root object. The
 * manager is made first because the dialog's buttons report to it; it then receives pointers to
 * the backdrop and the finished dialog. Texts, colours and links come from the content.
 */
#include "scenes/builders/ConsentDialogBuilder.h"

#include "frontend/HrefManager.h"
#include "frontend/UserConsentManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "scenes/builders/MenuWidgets.h"
#include "scenes/builders/UiFactory.h"

namespace vantrel {

namespace {
constexpr engine::Vec2 dialogSize{1240, 700};
constexpr engine::Vec2 answerSize{400, 110};
const engine::Color shade{0, 0, 0, 0.6f};
} // namespace

UserConsentManager& ConsentDialogBuilder::build(engine::GameObject& canvas, const ConsentContent& content,
                                                engine::GameObject* privacyButton) {
    auto& manager = canvas.scene().createObject("ConsentManager").addComponent<UserConsentManager>();
    engine::Image& background = MenuWidgets::screen(canvas, "ConsentBackground", content.colors.backdrop);
    manager.Background = &background.gameObject();
    manager.PrivacyButton = privacyButton;
    engine::GameObject& terms = dialog(canvas, content, manager);
    terms.setActive(false);
    manager.TermsPanel = &terms;
    return manager;
}

engine::GameObject& ConsentDialogBuilder::dialog(engine::GameObject& canvas, const ConsentContent& content,
                                                 UserConsentManager& manager) {
    // The shade is the dialog's root: it keeps the screen behind from being pressed.
    engine::GameObject& terms = MenuWidgets::screen(canvas, "TermsPanel", shade).gameObject();
    engine::GameObject& box = UiFactory::panel(terms, "Dialog", {0, 0}, dialogSize, content.colors.panel).gameObject();
    MenuWidgets::label(box, "Title", {0, 270}, content.title, 56, content.colors.accent);
    body(box, content);
    // The callbacks keep a Ref and test it at every press, so an answer does nothing once no
    // manager is behind it.
    const engine::Ref<UserConsentManager> answerTo = &manager;
    MenuWidgets::button(box, "Yes", {content.yes, "", {230, -250}, answerSize}, content.colors, [answerTo] {
        if (answerTo) {
            answerTo->OnClickYes();
        }
    });
    // Yes and No share a height and mirror each other: centres at 230 and -230 are 460 apart, so
    // buttons 400 wide leave a gap of 60.
    MenuWidgets::button(box, "No", {content.no, "", {-230, -250}, answerSize}, content.colors, [answerTo] {
        if (answerTo) {
            answerTo->OnClickNo();
        }
    });
    return terms;
}

void ConsentDialogBuilder::body(engine::GameObject& dialog, const ConsentContent& content) {
    engine::GameObject& object = UiFactory::node(dialog, "Body", {0, 30});
    auto& text = object.addComponent<engine::RichText>();
    text.text = content.body;
    text.fontSize = 34;
    text.color = content.colors.text;
    text.linkColor = content.colors.link;
    // 1240 - 120 = 1120 wide, which leaves 60 on each side of the box.
    text.size = {dialogSize.x - 120, 360};
    auto& links = object.addComponent<HrefManager>();
    // The link table sits on the same object as the rich text and follows the content's order;
    // without links nothing is added.
    for (const ConsentContent::Link& link : content.links) {
        links.hyperLinkDetails.push_back({link.name, link.address});
    }
}

} // namespace vantrel
