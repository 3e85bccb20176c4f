#pragma once

#include "sniper/WaveLevelScript.h"

namespace vantrel {

// The controller of one of the assault levels; its enemies carry EnemyAiAssaultScript.
class assaultLevelPlayerScript : public WaveLevelScript {
public:
    engine::Ref<engine::GameObject> playerassault;

    engine::GameObject* player() const override { return playerassault.get(); }
};

} // namespace vantrel
