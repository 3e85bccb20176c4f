#pragma once

#include "platform/core/Ref.h"
#include "scenes/SecondModeContent.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

class MainMenu;

// "SniperMenu" (build index 1): the sniper mode's menu. The root MainMenu carries the menu
// behaviour with the sound manager's sources; the canvas holds, in drawing order, MainPanel,
// ModeMenu, LevelsMenu, WeaponsMenu, UpgradesMenu and LoadingScreen. Every panel but the main
// one is off until MainMenu shows it; each has a back button (Esc presses it) that runs
// MainMenu::Back.
class SniperMenuSceneBuilder {
public:
    static void build(engine::Scene& scene, const SecondModeContent& content);

    SniperMenuSceneBuilder() = delete;

private:
    static MainMenu& buildMenuScript(engine::Scene& scene, const SecondModeContent& content);
    static engine::GameObject& buildMainPanel(engine::GameObject& canvas, const SecondModeContent& content, MainMenu& menu);
    static void buildSwitches(engine::GameObject& panel, const SecondModeContent& content, MainMenu& menu);
    static engine::GameObject& panelRoot(engine::GameObject& canvas, std::string_view name, bool plain,
                                         const SecondModeContent& content, MainMenu& menu);
    static void backTo(engine::GameObject& root, engine::Button& back, MainMenu& menu);
    static engine::GameObject& buildModePanel(engine::GameObject& canvas, const SecondModeContent& content, MainMenu& menu);
    static engine::GameObject& buildLoadingScreen(engine::GameObject& canvas, const SecondModeContent& content);
};

} // namespace vantrel
