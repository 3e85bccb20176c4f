#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: mono float samples at `sampleRate`. The game's clips are synthesised at start, so a
// clip may also be just a name and a length (headless runs never need the samples).
struct AudioClip {
    std::string name;
    float seconds = 0.5f;
    int sampleRate = 44100;
    std::vector<float> samples;

    static std::shared_ptr<const AudioClip> named(std::string name, float seconds = 0.5f) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::move(name);
        clip->seconds = seconds;
        return clip;
    }
};

using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
