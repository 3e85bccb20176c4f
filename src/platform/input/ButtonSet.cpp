/*
 * Tracks for each input name whether it is held and whether it went down or up this frame. press()
 * and release() update the state, and beginFrame() clears the one-frame flags and carries out
 * releases that were put off. A name without an entry reads as not held, pressed or released.
 */
#include "platform/input/ButtonSet.h"

namespace engine {

const ButtonSet::State* ButtonSet::find(std::string_view name) const {
    const auto it = states_.find(name);
    return it != states_.end() ? &it->second : nullptr;
}

bool ButtonSet::held(std::string_view name) const {
    const State* s = find(name);
    return s != nullptr && s->held;
}

bool ButtonSet::pressed(std::string_view name) const {
    const State* s = find(name);
    return s != nullptr && s->pressed;
}

bool ButtonSet::released(std::string_view name) const {
    const State* s = find(name);
    return s != nullptr && s->released;
}

void ButtonSet::press(std::string_view name) {
    auto it = states_.find(name);
    if (it == states_.end()) {
        it = states_.emplace(std::string(name), State{}).first;
    }
    State& s = it->second;
    if (s.releasePending) {
        // Down, up and down again within one frame: simply still down.
        s.releasePending = false;
        return;
    }
    // An input released and pressed again within one frame shows both flags.
    if (!s.held) {
        s.held = true;
        s.pressed = true;
    }
}

void ButtonSet::release(std::string_view name) {
    const auto it = states_.find(name);
    if (it == states_.end() || !it->second.held) {
        return;
    }
    State& s = it->second;
    // It went down in this same frame, so the release waits for beginFrame().
    if (s.pressed) {
        s.releasePending = true;
        return;
    }
    s.held = false;
    s.released = true;
}

void ButtonSet::releaseAll() {
    for (auto& [name, s] : states_) {
        if (s.held) {
            // release() erases nothing, so the loop's iterator stays valid.
            release(name);
        }
    }
}

void ButtonSet::beginFrame() {
    for (auto it = states_.begin(); it != states_.end();) {
        State& s = it->second;
        s.pressed = false;
        s.released = false;
        // Done after the flags are cleared, so the release shows in the new frame. A tap in frame
        // 1 reads released in frame 2, and its entry is erased at the start of frame 3.
        if (s.releasePending) {
            s.releasePending = false;
            s.held = false;
            s.released = true;
        }
        if (!s.held && !s.released) {
            it = states_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<std::string> ButtonSet::heldNames() const {
    std::vector<std::string> out;
    for (const auto& [name, state] : states_) {
        if (state.held) {
            out.push_back(name);
        }
    }
    return out;
}

} // namespace engine
