#include "scenes/builders/MainMenuSceneBuilder.h"

#include "missions/vantrel_moneyManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/render/SceneLighting.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/builders/UiFactory.h"
#include "scenes/runtime/StandInMainMenu.h"
#include "scenes/runtime/TouchInputInstaller.h"

namespace vantrel {

namespace {
const engine::Color backdrop{0.07f, 0.08f, 0.11f, 1};
const engine::Color menuSky{0.1f, 0.12f, 0.16f, 1};
} // namespace

void MainMenuSceneBuilder::build(engine::Scene& scene, const MainMenuContent& content) {
    engine::GameObject& services = scene.createObject("SceneServices");
    services.addComponent<TouchInputInstaller>();
    services.addComponent<engine::SceneLighting>().skyColor = menuSky;

    engine::GameObject& menuObject = scene.createObject("MainMenu");
    engine::Ref<StandInMainMenu> menu = &menuObject.addComponent<StandInMainMenu>();

    engine::GameObject& canvas = UiFactory::overlay(scene, "Canvas", 0).gameObject();
    UiFactory::panel(canvas, "Backdrop", UiFactory::screenCentre, UiFactory::screenSize, backdrop);
    UiFactory::label(canvas, "Title", {960, 760}, content.title, 120);
    UiFactory::label(canvas, "Subtitle", {960, 640}, content.subtitle, 40);
    UiFactory::label(canvas, "CoinsCaption", {1640, 1010}, content.coins, 30);
    auto& balance = canvas.addComponent<vantrel_moneyManagerScript>();
    balance.MoneyText = &UiFactory::label(canvas, "Coins", {1800, 1010}, "", 36);
    UiFactory::button(canvas, "PlayButton", {960, 400}, {420, 120}, content.play, [menu] {
        if (menu) {
            menu->Play();
        }
    });
}

} // namespace vantrel
