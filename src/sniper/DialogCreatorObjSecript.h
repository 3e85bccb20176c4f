#pragma once

#include "missions/Vantrel_DialogCreatorObjScript.h"

namespace vantrel {

class GameSceneManager;

// The second mode's conversation writer: the chapter intro's typist, answering to the mode's
// intro when the last line has been typed.
class DialogCreatorObjSecript : public Vantrel_DialogCreatorObjScript {
public:
    using Vantrel_DialogCreatorObjScript::StartConversation;
    void StartConversation(const MessageClassList& lines, GameSceneManager& caller);
};

} // namespace vantrel
