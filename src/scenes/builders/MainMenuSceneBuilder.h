#pragma once

#include "platform/core/Ref.h"
#include "scenes/MainMenuContent.h"

#include <map>
#include <string>

namespace engine {
class Button;
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

class Vantrel_MainMenuLevelPlayerScript;
class Vantrol_MainMenuScript;

// "VantrelMainMenu": the menu front (title, coins, player card, the buttons), the panel roots
// the front opens, the exit question and the consent dialog behind the privacy button.
//
// Canvas children, in drawing order: Backdrop, MenuFront, ChapterMap, WeaponShop, SkinShop,
// Settings, ExitDialog, ConsentBackground, TermsPanel. Each panel root is off until its front
// button shows it (and hides MenuFront); it holds its Backdrop, Title and Back button, and the
// panel's own builder adds the panel under the root, after them.
class MainMenuSceneBuilder {
public:
    static void build(engine::Scene& scene, const MainMenuContent& content);

    MainMenuSceneBuilder() = delete;

private:
    struct Parts {
        engine::Ref<Vantrol_MainMenuScript> menu;
        engine::Ref<Vantrel_MainMenuLevelPlayerScript> card;
        engine::Ref<engine::GameObject> front;
        std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> panels;
        engine::Ref<engine::GameObject> exitDialog;
        engine::Ref<engine::GameObject> privacyButton;
    };

    static void buildMenuScript(engine::Scene& scene, const MainMenuContent& content, Parts& parts);
    static engine::GameObject& buildPanel(engine::GameObject& canvas, std::string_view name,
                                          const MainMenuContent& content, const Parts& parts);
    static void backTo(engine::GameObject& root, engine::Button* back, const Parts& parts);
    static engine::GameObject& buildExitDialog(engine::GameObject& canvas, const MainMenuContent& content,
                                               const Parts& parts);
    static void buildFront(engine::GameObject& front, const MainMenuContent& content, Parts& parts);
    static void buildPlayerCard(engine::GameObject& front, const MainMenuContent& content, Parts& parts);
    static void buildPanelButtons(engine::GameObject& front, const MainMenuContent& content, const Parts& parts);
    static void buildSwitches(engine::GameObject& front, const MainMenuContent& content, const Parts& parts);
    static void buildLinks(engine::GameObject& front, const MainMenuContent& content, Parts& parts);
};

} // namespace vantrel
