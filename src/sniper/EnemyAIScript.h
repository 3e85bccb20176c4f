#pragma once

#include "sniper/WaveEnemyMover.h"

namespace vantrel {

// The gorilla of the sniper levels; a punch lowers the sniper player's health.
class EnemyAIScript : public WaveEnemyMover {
public:
    static constexpr const char* punchMessage = "DecreaseHealth";

protected:
    void hurt(engine::GameObject& player, float amount) override { player.sendMessage(punchMessage, amount); }
};

} // namespace vantrel
