#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// The game's sound rendered into memory instead of a sound card, for tests and tools that want
// to hear a stretch of play. Each frame's mix is appended to a recording sized up front, so a
// frame never allocates; what would run past its end is counted and dropped.
class OfflineAudioDevice final : public AudioDevice {
public:
    explicit OfflineAudioDevice(float capacitySeconds, int sampleRate = 44100);

    void play(Engine& engine, float frameSeconds) override;

    std::span<const float> recording() const { return {samples_.data(), used_}; }
    std::size_t droppedSamples() const { return dropped_; }
    int sampleRate() const { return mixer_.sampleRate(); }
    // Starts the recording again from nothing (the capacity stays).
    void rewind();

private:
    Mixer mixer_;
    std::vector<float> samples_;
    std::size_t used_ = 0;
    std::size_t dropped_ = 0;
};

} // namespace engine
