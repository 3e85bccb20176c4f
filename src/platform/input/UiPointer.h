#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

#include <vector>

namespace engine {

class Canvas;
class Engine;
class InputState;
class Selectable;
class Slider;
struct Screen;

// Presses on the overlay UI, one per finger: a finger that comes down on an interactable
// Button, Toggle or Slider (see UiHitTest) holds it until it lifts. A held Button or Toggle shows
// pressed while the finger is over it, a Slider as long as it is held; lifting over the same
// widget clicks it (Button and Toggle), lifting elsewhere or a cancelled touch does not. A finger
// on a Slider sets its value where it landed and drags it; sliders taller than wide run bottom to
// top, the others left to right. The widget a press would reach under the free mouse pointer
// is hovered (none while the pointer is locked or away from the window).
// Runs the same in desktop and headless games: it only reads an InputState.
class UiPointer {
public:
    void update(Engine& engine, const InputState& input);
    void update(const std::vector<Canvas*>& canvases, const InputState& input, const Screen& screen);

    // Fingers currently holding a widget.
    std::size_t pressCount() const { return presses_.size(); }
    // Drops every press and the hover without clicking (scene change, pause).
    void cancelAll();

private:
    struct Press {
        int fingerId;
        Ref<Selectable> target;
        bool over = true;
    };

    void begin(int fingerId, Selectable* control, Vec2 point);
    void finish(Press& press, bool overTarget);
    void refreshPressedLooks();
    void refreshHover(const std::vector<Canvas*>& canvases, const InputState& input, const Screen& screen);
    static void drag(Slider& slider, Vec2 point);

    std::vector<Press> presses_;
    std::vector<Ref<Selectable>> pressedLooks_;
    Ref<Selectable> hovered_;
};

} // namespace engine
