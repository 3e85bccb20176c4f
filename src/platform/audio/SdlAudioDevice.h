#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The desktop's sound card through SDL: each frame's mix is queued behind what is still playing,
// kept a little ahead so frame jitter never starves it, and never far ahead, so a long hitch
// does not leave the sound lagging behind the game.
class SdlAudioDevice final : public AudioDevice {
public:
    // Nothing (and a warning naming SDL's reason) when the machine has no sound output.
    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void play(Engine& engine, float frameSeconds) override;

private:
    SdlAudioDevice(std::uint32_t device, int sampleRate);

    std::uint32_t device_;
    Mixer mixer_;
    std::vector<float> buffer_;
};

} // namespace engine
