#pragma once

#include "frontend/LevelButtonScreen.h"

namespace vantrel {

// Chapter 6's level buttons ("TDMnewLevel", "TDMnewLevelSelected"); its play control is the chapter map's alone.
class new_tdm : public LevelButtonScreen {
public:
    new_tdm() : LevelButtonScreen(6) {}
};

} // namespace vantrel
