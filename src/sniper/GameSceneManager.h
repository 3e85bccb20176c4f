#pragma once

#include "missions/MessageClassList.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <vector>

namespace engine {
class Text;
}

namespace vantrel {

class DialogCreatorObjSecript;
class gameLevelManagerScript;

// The second mode's intro: shows the level number, offers skip after 2 s, types the level's
// conversation 4 s later, then offers play (the jump cut-scene) or goes straight to the
// parachute; the landing starts the level.
class GameSceneManager : public engine::Behaviour {
public:
    static constexpr float skipOfferedAfter = 2.0f;
    static constexpr float conversationAfterSkip = 4.0f;
    // Conversations of the assault levels follow the six reserved for the sniper levels.
    static constexpr int assaultConversationsFrom = 6;
    static constexpr const char* jumpParameter = "complete";

    engine::Ref<engine::GameObject> parashoot;
    engine::Ref<engine::GameObject> AeroPlane;
    std::vector<engine::Ref<engine::GameObject>> gameSpawners;
    std::vector<engine::Ref<engine::GameObject>> gameGoals;
    engine::Ref<engine::GameObject> SkipButton;
    engine::Ref<engine::GameObject> PlayButton;
    engine::Ref<engine::GameObject> ScenePlayer;
    std::vector<engine::Ref<engine::GameObject>> LevelGameObjects;
    std::vector<MessageClassList> MC1;
    engine::Ref<DialogCreatorObjSecript> DCOS;
    engine::Ref<gameLevelManagerScript> GLMS;
    engine::Ref<engine::Text> LevelText;

    void activatePlayButton();
    void PlayButtonEvent();
    void SkipButtonEvent();
    void StartJump();
    void StartParashoot();
    void parachootReached();

    // The entry of `MC1` for a level of a mode.
    static int conversationIndex(int level, int mode);

    void onCreate() override;

private:
    engine::Routine dialogRoutine();
    void stopDialog();
};

} // namespace vantrel
