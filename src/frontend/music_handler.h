#pragma once

#include "frontend/Setting_Panel.h"

namespace vantrel {

// The settings panel of scenes whose music must not be touched while they run: it only shows
// and stores the music flag (switching music on still starts it); music that is playing goes on
// until the next scene's sound manager applies the flag. Sound and sensitivity as Setting_Panel.
class music_handler : public Setting_Panel {
public:
    void valuechangedSound() override;

protected:
    void showStoredMusic() override;
};

} // namespace vantrel
