/*
 * Prepares the menu services, then lays the consent dialog on an overlay canvas; the null argument
 * means this scene has no button for showing the dialog again.
 */
#include "scenes/builders/ConsentSceneBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/builders/ConsentDialogBuilder.h"
#include "scenes/builders/MenuWidgets.h"
#include "scenes/builders/UiFactory.h"

namespace vantrel {

void ConsentSceneBuilder::build(engine::Scene& scene, const ConsentContent& content) {
    MenuWidgets::sceneServices(scene, content.colors);
    engine::GameObject& canvas = UiFactory::overlay(scene, "Canvas", 0).gameObject();
    ConsentDialogBuilder::build(canvas, content, nullptr);
}

} // namespace vantrel
