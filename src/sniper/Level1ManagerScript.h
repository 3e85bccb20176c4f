#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <string>

namespace engine {
class Text;
}

namespace vantrel {

// A one-text opener: types the objective a character at a time after 2 s, then reveals the
// playable rig; the skip control ends the typing at its next character.
class Level1ManagerScript : public engine::Behaviour {
public:
    static constexpr float secondsBeforeTyping = 2.0f;
    static constexpr float secondsPerCharacter = 0.09f;

    engine::Ref<engine::GameObject> playerspawnpoint;
    engine::Ref<engine::GameObject> ObjectiveMenu;
    engine::Ref<engine::Text> ObjectiveText;
    std::string ObjectiveTextString;
    engine::Ref<engine::AudioSource> GameSounds;
    engine::ClipRef clickSound;
    engine::Ref<engine::GameObject> extracamera;
    bool ObjectiveFinish = true;
    engine::Ref<engine::GameObject> player;

    void ActivateObjectiveScene();
    void SkipEverything();
    void StartGame();

    void onCreate() override;

private:
    engine::Routine objectiveRoutine(std::string text);
};

} // namespace vantrel
