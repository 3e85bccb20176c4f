#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine::touch {

// The named axes and buttons the game reads ("HorizontalTouch", "ShootSniper", ...), whatever
// drives them: on-screen controls, the keyboard and mouse, a game controller, or a test.
//
// Every frame starts empty (beginFrame) and each source adds what it sees: axes add up, a button
// is held while any source holds it. Pressed and released compare this frame's held with the
// previous frame's, so a button held by two sources at once is pressed once. Values given to the
// test setters count from the next frame on, so the game sees the press or release as it would a
// finger's, and stay until changed; they add to whatever the sources feed.
class Controls {
public:
    // Reads; a name nothing feeds reads 0 / false.
    float axis(std::string_view name) const;
    bool buttonHeld(std::string_view name) const;
    bool buttonPressed(std::string_view name) const;
    bool buttonReleased(std::string_view name) const;

    // A new frame: what was held becomes the previous frame, and the sources start over.
    void beginFrame();
    // Sources, during a frame.
    void addAxis(std::string_view name, float value);
    void hold(std::string_view name);
    // Pressed in this frame even if it was held in the last one (the wheel turning two frames
    // running is two weapon changes).
    void press(std::string_view name);

    // For tests and scripted runs; from the next frame.
    void setAxis(std::string_view name, float value);
    void setButtonHeld(std::string_view name, bool held);
    // Held and pressed during the next frame only.
    void tapButton(std::string_view name);
    // Forgets every value set or fed, and the previous frame.
    void reset();
    // A recorded frame in place of everything fed and set this frame (the previous frame stays,
    // so presses and releases come out as they were recorded).
    void replaceFrame(const std::map<std::string, float, std::less<>>& axes, const std::set<std::string, std::less<>>& held,
                      const std::set<std::string, std::less<>>& pressed);

private:
    struct Feed {
        float axis = 0;
        bool held = false;
        bool pressed = false;
    };
    using Names = std::set<std::string, std::less<>>;

    const Feed* fed(std::string_view name) const;
    Feed& feed(std::string_view name);
    Names heldNow() const;

    std::map<std::string, Feed, std::less<>> fed_;
    std::map<std::string, float, std::less<>> setAxes_;
    Names setHeld_;
    std::map<std::string, float, std::less<>> setAxesNext_;
    Names setHeldNext_;
    Names tapsQueued_;
    Names taps_;
    Names heldBefore_;
};

} // namespace engine::touch
