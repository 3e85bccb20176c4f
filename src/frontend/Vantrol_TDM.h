#pragma once

#include "frontend/LevelButtonScreen.h"

namespace vantrel {

// Chapter 5's level buttons ("TDMLevel", "TDMLevelSelected"); its play control is the chapter map's alone.
class Vantrol_TDM : public LevelButtonScreen {
public:
    Vantrol_TDM() : LevelButtonScreen(5) {}
};

} // namespace vantrel
