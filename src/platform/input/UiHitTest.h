#pragma once

#include "platform/core/Vec2.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class Behaviour;
class Canvas;
class Engine;
class GameObject;
class ScrollRect;
struct Rect;
class Selectable;

// Which widget a press reaches. Every drawn Image and every Button, Toggle and Slider catches
// presses inside its area; the topmost one catching the point (higher canvas sort order first,
// then later in tree order, as they are drawn) decides. The press goes to the nearest Button,
// Toggle or Slider at or above that object (an icon or a label's panel on a button presses the
// button); if that one is not interactable, or there is none, the press is swallowed, so a
// dialog's panel shields the buttons behind it. Text never catches presses; a RichText that holds
// links catches them in its box and is a control of its own (the pointer finds the link). A
// ScrollRect catches presses in its viewport, and what lies under it catches them only inside
// that viewport.
class UiHitTest {
public:
    // The live overlay canvases of the engine's scenes, bottom first. Canvases nested in another
    // canvas are part of it.
    static std::vector<Canvas*> overlayCanvases(Engine& engine);
    // The interactable control a press at `canvasPoint` reaches, if any.
    static Behaviour* controlAt(const std::vector<Canvas*>& canvases, Vec2 canvasPoint);
    // The scroll view a press at `canvasPoint` lands in: the nearest live ScrollRect at or above
    // the topmost object there, even when the press meets a control or is swallowed.
    static ScrollRect* scrollViewAt(const std::vector<Canvas*>& canvases, Vec2 canvasPoint);
    // The area in which `object` catches presses, if it does.
    static std::optional<Rect> catchArea(const GameObject& object);

private:
    // Whether a live canvas holds `object` (its widgets are that canvas's).
    static bool insideLiveCanvas(const GameObject& object);
    // Where `object` comes in its scene's tree order: its root's index, then each child's.
    static std::vector<std::size_t> treePlace(const GameObject& object);
    static const GameObject* objectAt(const std::vector<Canvas*>& canvases, Vec2 canvasPoint);
    static void topmostIn(const GameObject& object, Vec2 point, const GameObject*& top);
    static Behaviour* liveControlOn(const GameObject& object);
};

} // namespace engine
