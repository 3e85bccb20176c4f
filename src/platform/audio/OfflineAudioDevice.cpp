/*
 * Appends each frame's mix to a fixed buffer, with used_ marking where the next frame goes.
 */
#include "platform/audio/OfflineAudioDevice.h"

#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace engine {

OfflineAudioDevice::OfflineAudioDevice(float capacitySeconds, int sampleRate)
    : mixer_(sampleRate),
      samples_(static_cast<std::size_t>(std::lround(std::max(capacitySeconds, 0.0f) * static_cast<float>(sampleRate))), 0.0f) {}

void OfflineAudioDevice::play(Engine& engine, float frameSeconds) {
    const std::size_t wanted = mixer_.samplesFor(frameSeconds);
    const std::size_t fits = std::min(wanted, samples_.size() - used_);
    // The full frame length is passed so the kept part is timed from the frame's start: with 700
    // wanted and 100 free, the first 100 are recorded.
    mixer_.mixLive(engine, AudioListener::volume(), std::span<float>(samples_).subspan(used_, fits), wanted);
    used_ += fits;
    dropped_ += wanted - fits;
}

void OfflineAudioDevice::rewind() {
    used_ = 0;
    dropped_ = 0;
}

} // namespace engine
