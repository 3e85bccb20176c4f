#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace vantrel {

class GameSceneManager;

// On the jump cut-scene's character: the clip's last-frame event "SceneFinish" starts the descent.
class animResponserScriptPlayer : public engine::Behaviour {
public:
    static constexpr const char* finishEvent = "SceneFinish";

    engine::Ref<GameSceneManager> GSM;

    static void declareMessages(engine::Messages<animResponserScriptPlayer>& m) {
        m.on(finishEvent, &animResponserScriptPlayer::SceneFinish);
    }

    void SceneFinish();
};

} // namespace vantrel
