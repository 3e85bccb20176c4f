#pragma once

#include "platform/audio/AudioDevice.h"

namespace engine {

// Headless runs and machines without sound: opens nothing, plays nothing. The sources still
// advance, so tests can listen through AudioSource itself.
class NullAudioDevice final : public AudioDevice {
public:
    void play(Engine&, float) override {}
};

} // namespace engine
