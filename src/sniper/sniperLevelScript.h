#pragma once

#include "sniper/WaveLevelScript.h"

namespace vantrel {

// The controller of one of the sniper levels; its enemies carry EnemyAIScript.
class sniperLevelScript : public WaveLevelScript {
public:
    engine::Ref<engine::GameObject> playersniper;

    engine::GameObject* player() const override { return playersniper.get(); }
};

} // namespace vantrel
