#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantrel {

// The level manager of the second mode's gameplay scene. For now it owns only the end of a level
// by failure: the first failure shows the fail panel and later ones are ignored. Starting levels,
// completion, pause and the leave buttons come with the rest of that scene.
class gameLevelManagerScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> LevelFail;

    void LevelFailActivator();
    // False once the level has ended; whichever of failure and completion comes first wins.
    bool levelEndPending() const { return levelendcheck; }

private:
    bool levelendcheck = true;
};

} // namespace vantrel
