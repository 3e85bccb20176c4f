#pragma once

#include "platform/core/Vec2.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class GameObject;
struct Rect;
class Selectable;

// Which widget a press reaches. Every drawn Image and every Button, Toggle and Slider catches
// presses inside its area; the topmost one catching the point (higher canvas sort order first,
// then later in tree order, as they are drawn) decides. The press goes to the nearest Button,
// Toggle or Slider at or above that object (an icon or a label's panel on a button presses the
// button); if that one is not interactable, or there is none, the press is swallowed, so a
// dialog's panel shields the buttons behind it. Text never catches presses.
class UiHitTest {
public:
    // The live overlay canvases of the engine's scenes, bottom first. Canvases nested in another
    // canvas are part of it.
    static std::vector<Canvas*> overlayCanvases(Engine& engine);
    // The interactable control a press at `canvasPoint` reaches, if any.
    static Selectable* controlAt(const std::vector<Canvas*>& canvases, Vec2 canvasPoint);
    // The area in which `object` catches presses, if it does.
    static std::optional<Rect> catchArea(const GameObject& object);

private:
    static void collectCanvases(GameObject& object, std::vector<Canvas*>& out);
    static void topmostIn(const GameObject& object, Vec2 point, const GameObject*& top);
    static Selectable* liveControlOn(const GameObject& object);
};

} // namespace engine
