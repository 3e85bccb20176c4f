#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace engine {

class Canvas;
class Engine;
class InputState;
class Slider;

// The controller's way through the overlay UI. The d-pad or the left stick moves a focus to the
// nearest widget in that direction that a press could reach (so a dialog's panel keeps the focus
// on the dialog), preferring the same row or column; held, the move repeats. A presses the
// focused Button or flips the focused Toggle; a focused Slider takes the moves along its bar as
// steps of its value. The first move
// (or A) with nothing focused only shows the focus, on the top-left widget. A focus whose widget
// goes away (its panel closed) moves to the top-left widget of what is left. A finger or the
// mouse coming down hides it, and there is none while the pointer is locked for play nor on a
// canvas that is not for browsing (Canvas::controllerFocus, a HUD).
class UiFocus {
public:
    // Stick deflection that counts as a push.
    static constexpr float stickThreshold = 0.5f;
    // A held push moves again after this, then at every interval (real seconds).
    static constexpr float repeatDelaySeconds = 0.4f;
    static constexpr float repeatIntervalSeconds = 0.12f;
    // A Slider's step, as a share of its range.
    static constexpr float sliderStep = 0.05f;

    void update(Engine& engine, const InputState& input, float realSeconds);
    void update(const std::vector<Canvas*>& canvases, const InputState& input, float realSeconds);

    // The focused widget, if the focus is shown.
    Selectable* focused() const { return focus_.get(); }
    // Hides the focus and lets go of whatever A or a push was holding.
    void clear();

private:
    enum class Direction { None, Up, Down, Left, Right };
    struct Candidate {
        Selectable* widget;
        Rect area;
    };

    static Direction pushed(const InputState& input);
    static Vec2 unit(Direction d);
    static std::vector<Candidate> reachable(const std::vector<Canvas*>& canvases);
    // Whether a press on its middle still reaches it (not closed, covered or locked).
    static bool stillThere(const std::vector<Canvas*>& canvases, const Selectable& widget);
    static const Candidate* find(const std::vector<Candidate>& candidates, const Selectable* widget);
    static Selectable* topLeft(const std::vector<Candidate>& candidates);
    static Selectable* nearest(const std::vector<Candidate>& candidates, const Candidate& from, Direction d);
    // The push to act on this frame: a new one at once, a held one at the repeat times.
    Direction step(Direction held, float realSeconds);
    static bool alongBar(const Slider& slider, Direction d);
    // True when the focused widget is a Slider that takes `d` as a step.
    bool adjust(Direction d);
    void submit(const InputState& input);
    void moveTo(Selectable* widget);
    // The slider being stepped stays pressed while its push along the bar is held.
    void holdSliderWhile(Direction held);
    void holdSlider(bool held);

    Ref<Selectable> focus_;
    Ref<Selectable> submitting_;
    Ref<Selectable> adjusting_;
    Direction held_ = Direction::None;
    float heldFor_ = 0;
    float nextRepeat_ = 0;
};

} // namespace engine
