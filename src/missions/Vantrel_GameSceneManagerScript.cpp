/*
 * Runs the scene's opening: after a pause the dialog creator gets the first message list and this
 * object, whose activatePlayButton it calls once typing ends. That call schedules both objects for
 * destruction.
 */
#include "missions/Vantrel_GameSceneManagerScript.h"

#include "missions/Vantrel_DialogCreatorObjScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace vantrel {

void Vantrel_GameSceneManagerScript::onCreate() { startRoutine(opening()); }

engine::Routine Vantrel_GameSceneManagerScript::opening() {
    co_await engine::WaitSeconds{secondsBeforeConversation};
    // An empty MC1 still starts a conversation, with a default list, so the callback that clears
    // the intro is still set up.
    DCOS->StartConversation(MC1.empty() ? MessageClassList{} : MC1.front(), *this);
    co_await engine::WaitSeconds{secondsAfterConversationStart};
}

void Vantrel_GameSceneManagerScript::activatePlayButton() {
    engine().destroy(gameObject(), secondsBeforeCleanup);
    if (DCOS) {
        engine().destroy(DCOS->gameObject(), secondsBeforeCleanup);
    }
}

void Vantrel_GameSceneManagerScript::Play() {
    for (const auto& director : playableDirectors) {
        if (director) {
            director->resume();
        }
    }
}

void Vantrel_GameSceneManagerScript::SkipButtonEvent() {
    DCOS->setEnabled(false);
    DCOS->gameObject().setActive(false);
}

} // namespace vantrel
