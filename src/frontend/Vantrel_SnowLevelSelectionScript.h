#pragma once

#include "frontend/LevelButtonScreen.h"

namespace vantrel {

// Chapter 2's level buttons ("SnowLevel", "SnowLevelSelected").
class Vantrel_SnowLevelSelectionScript : public LevelButtonScreen {
public:
    // Scene-wired: the loading overlay its go button shows.
    engine::Ref<engine::GameObject> LoadingScreen;

    Vantrel_SnowLevelSelectionScript() : LevelButtonScreen(2) {}

    // Shows the overlay; the scene itself is loaded by the chapter map's play_level.
    void GoHunt();
};

} // namespace vantrel
