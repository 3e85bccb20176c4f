/*
 * Plays a conversation as one coroutine. StartConversation stores the lines, the caller and the
 * callback, then typeConversation adds a row per line, types it out with a sound for each
 * character, and finally runs the callback. The scene manager's overload only wraps
 * activatePlayButton as that callback, so both callers share one path.
 */
#include "missions/Vantrel_DialogCreatorObjScript.h"

#include "missions/Vantrel_GameSceneManagerScript.h"
#include "missions/messageRowSetterScript.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace vantrel {

namespace {

// Bytes of the UTF-8 character starting at `at`, so a typed line never shows half a letter.
std::size_t characterLength(std::string_view text, std::size_t at) {
    // The top bits of the lead byte give the length: 0xC3 & 0xE0 is 0xC0, so two bytes. A stray
    // continuation byte matches no case and counts as one, which keeps the typing loop moving.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
    }
    // Clamped, so a sequence cut short by the end of the text cannot carry the position past it.
    return std::min(length, text.size() - at);
}

} // namespace

void Vantrel_DialogCreatorObjScript::StartConversation(const MessageClassList& lines,
                                                       Vantrel_GameSceneManagerScript& starter) {
    // The lambda does not test callBack itself; typeConversation first checks caller_, which
    // refers to the same object.
    engine::Ref<Vantrel_GameSceneManagerScript> callBack = &starter;
    StartConversation(lines, starter, [callBack] { callBack->activatePlayButton(); });
}

void Vantrel_DialogCreatorObjScript::StartConversation(const MessageClassList& lines, engine::Behaviour& caller,
                                                       std::function<void()> done) {
    conversation_ = lines;
    caller_ = &caller;
    done_ = std::move(done);
    audio_ = gameObject().getComponent<engine::AudioSource>();
    startRoutine(typeConversation());
}

engine::Routine Vantrel_DialogCreatorObjScript::typeConversation() {
    // Copied into the coroutine's own frame, so the view taken of each message stays valid across
    // the waits even if another StartConversation replaces conversation_.
    const MessageClassList lines = conversation_;
    for (const MessageClass& line : lines.MC1) {
        co_await engine::WaitSeconds{secondsBeforeLine};
        playOnce(Message);
        engine::Ref<engine::Text> label = &addRow(line).GetMessageText();
        const std::string_view text = line.Message;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = characterLength(text, at);
            // Tested for every character because the row may go away during a wait; the sounds and
            // the pacing then carry on without it.
            if (label) {
                label->text.append(text.substr(at, length));
            }
            at += length;
            playOnce(Text);
            co_await engine::WaitSeconds{secondsPerCharacter};
        }
    }
    co_await engine::WaitSeconds{secondsAfterLastLine};
    if (caller_ && done_) {
        done_();
    }
}

messageRowSetterScript& Vantrel_DialogCreatorObjScript::addRow(const MessageClass& line) {
    // Number 1 puts the line on the right with char2; any other value goes left with char1.
    const bool right = line.MessageNumber == 1;
    engine::GameObject& row = engine().instantiate(right ? *RightMessageObj : *LeftMessageObj);
    auto& setter = *row.getComponent<messageRowSetterScript>();
    setter.setImage(right ? char2 : char1);
    setter.GetNameText().text = line.name;
    row.setActive(true);
    setter.GetMessageText().text.clear();
    row.setParent(contentToSetTo.get(), false);
    return setter;
}

void Vantrel_DialogCreatorObjScript::playOnce(const engine::ClipRef& clip) const {
    if (audio_ && clip) {
        audio_->playOneShot(clip);
    }
}

} // namespace vantrel
