#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace vantrel {

// Picks up the orbs that killed enemies leave behind when they fall into the player's trigger,
// and counts them for the level-complete screen.
class PlayerComponentHandlerScript : public engine::Behaviour {
public:
    static constexpr const char* orbName = "EnemyOrb";

    engine::ClipRef ColleckSound;
    engine::Ref<engine::AudioSource> ASSSS;

    void onTriggerEnter(const engine::Contact& contact) override;
};

} // namespace vantrel
