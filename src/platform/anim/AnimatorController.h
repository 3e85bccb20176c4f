#pragma once

#include "platform/anim/ClipMixer.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClipLibrary;

// A state machine over one library's clips, shared by every character that runs it: states that
// play a clip, the triggers and booleans the game sets, and transitions between states. Built
// once (by code or from a content file); the Animator holds each character's own values.
//
// A transition is taken when all its conditions hold: each trigger named is set, each boolean
// named is true ("!name": false), and, with `afterEnd`, the state's clip has ended a pass (a
// one-shot stays ended). Transitions from "any" state are tried before the current state's own,
// in the order they were added; the first that holds is taken, at most one a frame. A transition
// into the state already current restarts it, but only if it has a trigger or waits for the end:
// a boolean alone would restart it every frame.
class AnimatorController {
public:
    static constexpr int anyState = -1;
    static constexpr std::string_view anyStateName = "any";

    struct Parameter {
        std::string name;
        bool trigger;
    };
    struct Condition {
        int parameter;
        bool value;
    };
    struct State {
        std::string name;
        int clip;
        float speed;
    };
    struct Transition {
        int from;
        int to;
        std::vector<Condition> conditions;
        bool afterEnd;
        float fadeSeconds;
        bool hasTrigger = false;
    };

    explicit AnimatorController(std::shared_ptr<const AnimationClipLibrary> clips);

    // Each throws std::invalid_argument for a name already taken or one that names nothing; its
    // message reads as what is wrong with the name ("names no clip of ...").
    void addTrigger(std::string name);
    void addBool(std::string name);
    // The first state added is where a character starts unless setStartState says otherwise.
    void addState(std::string name, std::string_view clip, float speed = 1.0f);
    void setStartState(std::string_view state);
    void addTransition(std::string_view from, std::string_view to, const std::vector<std::string>& when,
                       bool afterEnd = false, float fadeSeconds = ClipMixer::defaultFadeSeconds);
    void addTransition(std::string_view from, std::string_view to, std::initializer_list<std::string_view> when,
                       bool afterEnd = false, float fadeSeconds = ClipMixer::defaultFadeSeconds);

    const std::shared_ptr<const AnimationClipLibrary>& clips() const { return clips_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int startState() const { return start_; }
    // -1 when there is none of that name.
    int parameterIndex(std::string_view name) const;
    int stateIndex(std::string_view name) const;

private:
    void addParameter(std::string name, bool trigger);
    int requireState(std::string_view name) const;
    Condition condition(std::string_view text) const;

    std::shared_ptr<const AnimationClipLibrary> clips_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int start_ = -1;
};

} // namespace engine
