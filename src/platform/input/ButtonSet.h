#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named on/off inputs (keys, mouse buttons, controller buttons) seen frame by frame. A press and
// release inside one frame still shows the input held for that frame and released in the next,
// so a quick tap is never lost.
class ButtonSet {
public:
    bool held(std::string_view name) const;
    bool pressed(std::string_view name) const;
    bool released(std::string_view name) const;
    // What is held this frame, in name order.
    std::vector<std::string> heldNames() const;

    // Ignored when already held (key repeat).
    void press(std::string_view name);
    void release(std::string_view name);
    // Releases everything, as when the window loses focus.
    void releaseAll();
    // Starts a new frame: this frame's presses and releases become history.
    void beginFrame();

private:
    struct State {
        bool held = false;
        bool pressed = false;
        bool released = false;
        bool releasePending = false;
    };
    const State* find(std::string_view name) const;

    std::map<std::string, State, std::less<>> states_;
};

} // namespace engine
