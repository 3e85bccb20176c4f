#pragma once

#include "frontend/LevelButtonScreen.h"

namespace vantrel {

// Chapter 4's level buttons ("ScifiLevel", "ScifiLevelSelected"); its play control is the chapter map's alone.
class vantrel_sificscene : public LevelButtonScreen {
public:
    vantrel_sificscene() : LevelButtonScreen(4) {}
};

} // namespace vantrel
