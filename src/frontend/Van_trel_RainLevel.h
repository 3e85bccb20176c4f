#pragma once

#include "frontend/LevelButtonScreen.h"

namespace vantrel {

// Chapter 0's level buttons ("RainLevel", "RainLevelSelected").
class Van_trel_RainLevel : public LevelButtonScreen {
public:
    // Scene-wired: the loading overlay; this screen's go button never shows it.
    engine::Ref<engine::GameObject> LoadingScreen;

    Van_trel_RainLevel() : LevelButtonScreen(0) {}

    // The scene loads through the chapter map's play_level; this go button has nothing to add.
    void GoHunt() {}
};

} // namespace vantrel
