#pragma once

#include "missions/MessageClassList.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

namespace vantrel {

class Vantrel_DialogCreatorObjScript;

// Starts the scene's opening conversation a second after the scene loads and clears the intro
// away once it has been typed.
class Vantrel_GameSceneManagerScript : public engine::Behaviour {
public:
    static constexpr float secondsBeforeConversation = 1.0f;
    static constexpr float secondsAfterConversationStart = 7.0f;
    static constexpr float secondsBeforeCleanup = 1.0f;

    // Scene-wired.
    std::vector<MessageClassList> MC1;
    engine::Ref<Vantrel_DialogCreatorObjScript> DCOS;
    std::vector<engine::Ref<engine::TimelinePlayer>> playableDirectors;

    void onCreate() override;

    void activatePlayButton();
    void Play();
    void SkipButtonEvent();

    engine::Routine opening();
};

} // namespace vantrel
