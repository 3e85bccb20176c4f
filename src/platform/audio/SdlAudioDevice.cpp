/*
 * Mixes each frame into buffer_ and pushes it onto SDL's queue, whose length decides whether
 * silence goes in front or the backlog is thrown away. Devices come only from open, and the
 * destructor undoes its steps in reverse.
 */
#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"

#include <SDL.h>

#include <string>

namespace engine {

namespace {
constexpr double leadSeconds = 0.04;
constexpr double mostQueuedSeconds = 0.25;
} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    // Only the rate may differ from the request; SDL converts format and channels itself. So the
    // mixer takes got.freq, while play can keep queueing mono floats.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::warning(std::string("no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused.
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device, got.freq));
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t device, int sampleRate) : device_(device), mixer_(sampleRate) {
    // Room for the longest frame and the lead, so a frame never allocates.
    buffer_.reserve(static_cast<std::size_t>((0.2 + leadSeconds) * sampleRate));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::play(Engine& engine, float frameSeconds) {
    buffer_.resize(mixer_.samplesFor(frameSeconds));
    mixer_.mixLive(engine, AudioListener::volume(), buffer_);
    const double rate = mixer_.sampleRate();
    // One float is one mono sample: 7056 bytes are 1764 samples, or 0.04 s at 44100 Hz.
    const double queued = static_cast<double>(SDL_GetQueuedAudioSize(device_) / sizeof(float)) / rate;
    if (queued > mostQueuedSeconds) {
        // `queued` keeps its value from before the clearing, so the next test still sees the
        // overrun and puts the lead in.
        SDL_ClearQueuedAudio(device_);
    }
    // Ran dry (the first frame, a hitch) or cleared: start again a little ahead.
    if (queued <= 0 || queued > mostQueuedSeconds) {
        buffer_.insert(buffer_.begin(), static_cast<std::size_t>(leadSeconds * rate), 0.0f);
    }
    if (!buffer_.empty() &&
        SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float))) != 0) {
        Log::warning(std::string("sound lost: ") + SDL_GetError());
    }
}

} // namespace engine
