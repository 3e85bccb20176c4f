#pragma once

#include "frontend/LevelButtonScreen.h"

namespace vantrel {

// Chapter 3's level buttons ("CityLevel", "CityLevelSelected").
class vantrel_CityLevelScript : public LevelButtonScreen {
public:
    // Scene-wired: the loading overlay its go button shows.
    engine::Ref<engine::GameObject> LoadingScreen;

    vantrel_CityLevelScript() : LevelButtonScreen(3) {}

    // Shows the overlay; the scene itself is loaded by the chapter map's play_level.
    void GoHunt();
};

} // namespace vantrel
