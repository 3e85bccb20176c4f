/*
 * Renders a frame of sound afresh from the live sources' playheads. A device first asks samplesFor
 * how long the frame is, then mixLive gathers the sources and mix sums them through add and
 * sampleAt, bending each total with limit. Between frames only carry_ matters: sources_ is
 * refilled on every call and kept for its memory.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// An inactive object ends the walk here, so its whole subtree stays silent.
void collect(const GameObject& object, std::vector<const AudioSource*>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (const AudioSource* s : object.getComponents<AudioSource>()) {
        // A disabled source's playhead stands still; mixing it would repeat the same stretch.
        if (s->isActiveAndEnabled()) {
            out.push_back(s);
        }
    }
    for (const auto& child : object.children()) {
        collect(*child, out);
    }
}
} // namespace

std::vector<const AudioSource*> Mixer::liveSources(Engine& engine) {
    std::vector<const AudioSource*> out;
    collectSources(engine, out);
    return out;
}

void Mixer::collectSources(Engine& engine, std::vector<const AudioSource*>& out) {
    out.clear();
    for (Scene* scene : {&engine.scenes().active(), &engine.scenes().persistent()}) {
        for (const auto& root : scene->roots()) {
            collect(*root, out);
        }
    }
}

void Mixer::mixLive(Engine& engine, float listenerVolume, std::span<float> out, std::size_t frameSamples) {
    collectSources(engine, sources_);
    mix(sources_, listenerVolume, out, frameSamples);
}

float Mixer::limit(float sum) {
    // Infinity is silenced too, not held at full scale.
    if (!std::isfinite(sum)) {
        return 0;
    }
    const float size = std::fabs(sum);
    if (size <= limiterKnee) {
        return sum;
    }
    constexpr float room = 1.0f - limiterKnee;
    // Just under 1: in floats the curve would round up to it for huge sums.
    const float largest = std::nextafter(1.0f, 0.0f);
    // A sum of 1.0 gives over = 1 and comes out as 0.75 + 0.25 * 1/2 = 0.875; -1.25 gives over = 2
    // and about -0.917.
    const float over = (size - limiterKnee) / room;
    return std::copysign(std::min(limiterKnee + room * over / (1.0f + over), largest), sum);
}

std::size_t Mixer::samplesFor(float seconds) {
    // At 44100 Hz, frames of 0.0125 s are 551.25 samples: three frames get 551 and the fourth 552.
    // Negative time counts as none.
    carry_ += std::max(0.0, static_cast<double>(seconds)) * sampleRate_;
    const double whole = std::floor(carry_);
    carry_ -= whole;
    return static_cast<std::size_t>(whole);
}

float Mixer::sampleAt(const AudioClip& clip, double seconds, bool loop) {
    if (clip.samples.empty() || clip.seconds <= 0) {
        return 0;
    }
    if (loop) {
        // fmod keeps the sign of its input, so a time before the start needs one more length: -0.5
        // in a 2 s loop becomes 1.5.
        seconds = std::fmod(seconds, static_cast<double>(clip.seconds));
        if (seconds < 0) {
            seconds += clip.seconds;
        }
    } else if (seconds < 0 || seconds >= clip.seconds) {
        return 0;
    }
    const double position = seconds * clip.sampleRate;
    const auto i = static_cast<std::size_t>(position);
    if (i >= clip.samples.size()) {
        return 0;
    }
    // The last sample of a loop blends into the first; otherwise it holds its own value.
    const std::size_t next = i + 1 < clip.samples.size() ? i + 1 : (loop ? 0 : i);
    const auto t = static_cast<float>(position - static_cast<double>(i));
    return clip.samples[i] + (clip.samples[next] - clip.samples[i]) * t;
}

void Mixer::add(const AudioClip& clip, float playhead, bool loop, float gain, std::span<float> out,
                std::size_t frameSamples) const {
    if (clip.samples.empty() || gain == 0) {
        return;
    }
    const double end = playhead;
    const double rate = sampleRate_;
    const auto n = static_cast<double>(frameSamples);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Sample i lies n - i samples before the playhead. With 441 samples at 44100 Hz and the
        // playhead at 1.0, the first reads 0.99 and the last stops one sample short of 1.0, where
        // the next frame begins.
        out[i] += gain * sampleAt(clip, end - (n - static_cast<double>(i)) / rate, loop);
    }
}

void Mixer::mix(const std::vector<const AudioSource*>& sources, float listenerVolume, std::span<float> out,
                std::size_t frameSamples) const {
    std::fill(out.begin(), out.end(), 0.0f);
    frameSamples = std::max(frameSamples, out.size());
    for (const AudioSource* s : sources) {
        if (s->isPlaying() && s->clip) {
            add(*s->clip, s->playhead(), s->loop, s->volume * listenerVolume, out, frameSamples);
        }
        // One-shots sound even when the source's own clip is not playing.
        for (const AudioSource::OneShot& shot : s->oneShots()) {
            add(*shot.clip, shot.playhead, false, s->volume * shot.volumeScale * listenerVolume, out, frameSamples);
        }
    }
    for (float& v : out) {
        v = limit(v);
    }
}

} // namespace engine
