/*
 * Fills a scene with a backdrop, a title, a message and one button that loads the main menu scene,
 * with texts and colours taken from the content.
 */
#include "scenes/builders/ReservedSceneBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "scenes/builders/MenuWidgets.h"
#include "scenes/builders/UiFactory.h"

namespace vantrel {

void ReservedSceneBuilder::build(engine::Scene& scene, const ReservedSceneContent& content) {
    MenuWidgets::sceneServices(scene, content.colors);
    engine::GameObject& canvas = UiFactory::overlay(scene, "Canvas", 0).gameObject();
    MenuWidgets::screen(canvas, "Backdrop", content.colors.backdrop);
    MenuWidgets::label(canvas, "Title", {960, 700}, content.title, 100, content.colors.accent);
    MenuWidgets::label(canvas, "Message", {960, 540}, content.message, 44, content.colors.text);
    // The click handler outlives this function, so it holds a reference to the canvas and reaches
    // the engine through it. If the canvas is gone, the press does nothing.
    const engine::Ref<engine::GameObject> from = &canvas;
    MenuWidgets::button(canvas, "Back", {content.back, "back", {960, 330}, {440, 120}}, content.colors, [from] {
        if (from) {
            from->engine().scenes().loadScene(mainMenuScene);
        }
    });
}

} // namespace vantrel
