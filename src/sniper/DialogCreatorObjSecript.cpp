/*
 * Adds a StartConversation() overload that passes the inherited one a callback, through which the
 * caller's activatePlayButton() is called.
 */
#include "sniper/DialogCreatorObjSecript.h"

#include "sniper/GameSceneManager.h"

namespace vantrel {

void DialogCreatorObjSecript::StartConversation(const MessageClassList& lines, GameSceneManager& caller) {
    engine::Ref<GameSceneManager> callBack = &caller;
    StartConversation(lines, caller, [callBack] { callBack->activatePlayButton(); });
}

} // namespace vantrel
