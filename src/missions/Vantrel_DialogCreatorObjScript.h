#pragma once

#include "missions/MessageClassList.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string>

namespace vantrel {

class Vantrel_GameSceneManagerScript;
class messageRowSetterScript;

// Types a conversation into the scrolling chat panel, one row per line and one character at a
// time, then tells whoever started it. Both game modes' intros use it.
class Vantrel_DialogCreatorObjScript : public engine::Behaviour {
public:
    static constexpr float secondsBeforeLine = 2.0f;
    static constexpr float secondsPerCharacter = 0.08f;
    static constexpr float secondsAfterLastLine = 2.0f;

    // Scene-wired.
    engine::Ref<engine::GameObject> RightMessageObj;
    engine::Ref<engine::GameObject> LeftMessageObj;
    engine::Ref<engine::GameObject> contentToSetTo;
    std::string char1;  // picture of the left-hand speaker
    std::string char2;  // picture of the right-hand speaker
    engine::ClipRef Message;  // once per row
    engine::ClipRef Text;     // once per typed character

    // Types `lines`, then calls `starter.activatePlayButton()`.
    void StartConversation(const MessageClassList& lines, Vantrel_GameSceneManagerScript& starter);
    // The same for another mode's caller: `done` runs after the last line if `caller` still exists.
    void StartConversation(const MessageClassList& lines, engine::Behaviour& caller, std::function<void()> done);

private:
    engine::Routine typeConversation();
    messageRowSetterScript& addRow(const MessageClass& line);
    void playOnce(const engine::ClipRef& clip) const;

    MessageClassList conversation_;
    engine::Ref<engine::Behaviour> caller_;
    std::function<void()> done_;
    engine::Ref<engine::AudioSource> audio_;
};

} // namespace vantrel
