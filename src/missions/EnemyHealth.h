#pragma once

#include "platform/core/Ref.h"
#include "platform/kits/ai/CharacterHealth.h"

namespace vantrel {

class EnemyHealthAnalyzerScript;

// An enemy's health: lets through at most one hit per gate interval and shows each one it lets
// through as a floating number.
class EnemyHealth : public engine::ai::CharacterHealth {
public:
    static constexpr float hitGateSeconds = 0.1f;

    // Open when true; closed for hitGateSeconds after each applied hit.
    bool checkHit = true;
    engine::Ref<EnemyHealthAnalyzerScript> EHAS;

    void onCreate() override;
    void onEnable() override;
    void Deal(float amount) override;

private:
    engine::Routine reopenGate();
};

} // namespace vantrel
