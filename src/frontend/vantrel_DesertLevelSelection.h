#pragma once

#include "frontend/LevelButtonScreen.h"

namespace vantrel {

// Chapter 1's level buttons ("DesertLevel", "DesertLevelSelected").
class vantrel_DesertLevelSelection : public LevelButtonScreen {
public:
    // Scene-wired: the loading overlay its go button shows.
    engine::Ref<engine::GameObject> LoadingScreen;

    vantrel_DesertLevelSelection() : LevelButtonScreen(1) {}

    // Shows the overlay; the scene itself is loaded by the chapter map's play_level.
    void GoHunt();
};

} // namespace vantrel
