#pragma once

#include "sniper/WaveEnemyMover.h"

namespace vantrel {

// The gorilla of the assault levels; a punch goes to the assault player's damage handler.
class EnemyAiAssaultScript : public WaveEnemyMover {
public:
    static constexpr const char* punchMessage = "Damage";

protected:
    void hurt(engine::GameObject& player, float amount) override { player.sendMessage(punchMessage, amount); }
};

} // namespace vantrel
