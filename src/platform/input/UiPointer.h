#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Canvas;
class Engine;
class InputState;
class ScrollRect;
class Selectable;
class Slider;
struct Screen;

// Presses on the overlay UI, one per finger: a finger that comes down on an interactable
// Button, Toggle or Slider (see UiHitTest) holds it until it lifts. A held Button or Toggle shows
// pressed while the finger is over it, a Slider as long as it is held; lifting over the same
// widget clicks it (Button and Toggle), lifting elsewhere or a cancelled touch does not. A finger
// on a Slider sets its value where it landed and drags it; sliders taller than wide run bottom to
// top, the others left to right.
// A finger that lands in a scroll view and travels `dragThreshold` becomes a drag of it: the
// content follows the finger and the control it came down on is not clicked (sliders keep their
// finger). The mouse wheel scrolls the view under the free pointer. A finger that comes down on a
// link of a RichText clicks that link if it lifts on the same link. The widget a press would reach under the free mouse pointer
// is hovered (none while the pointer is locked or away from the window).
// Runs the same in desktop and headless games: it only reads an InputState.
class UiPointer {
public:
    // Canvas units a finger travels before a press in a scroll view turns into a drag.
    static constexpr float dragThreshold = 20;

    void update(Engine& engine, const InputState& input);
    void update(const std::vector<Canvas*>& canvases, const InputState& input, const Screen& screen);

    // Fingers currently holding a widget.
    std::size_t pressCount() const { return presses_.size(); }
    // Drops every press and the hover without clicking (scene change, pause).
    void cancelAll();

private:
    struct Press {
        int fingerId;
        Ref<Behaviour> target;
        bool over = true;
        Ref<ScrollRect> scroll;
        Vec2 last;
        Vec2 start;
        bool dragging = false;
        std::string link;  // the RichText link it came down on
    };

    void begin(int fingerId, Behaviour* control, ScrollRect* scroll, Vec2 point, const Screen& screen);
    static void follow(Press& press, Vec2 point);
    static void wheel(const std::vector<Canvas*>& canvases, const InputState& input, const Screen& screen);
    void finish(Press& press, bool overTarget, Vec2 point, const Screen& screen);
    void refreshPressedLooks();
    void refreshHover(const std::vector<Canvas*>& canvases, const InputState& input, const Screen& screen);
    static void drag(Slider& slider, Vec2 point);

    std::vector<Press> presses_;
    std::vector<Ref<Selectable>> pressedLooks_;
    Ref<Selectable> hovered_;
};

} // namespace engine
