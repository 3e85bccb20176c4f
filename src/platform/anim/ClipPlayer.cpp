/*
 * Looks clip names up in the library and passes their indices to the mixer inside playback_. Calls
 * such as play and crossFade only change the mix; the joints move in onLateUpdate, or at once
 * through sample. setClips has to come first, since no name is found without a library, and
 * calling it again empties the mix.
 */
#include "platform/anim/ClipPlayer.h"

#include "platform/anim/AnimationClipLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <utility>

namespace engine {

void ClipPlayer::setClips(std::shared_ptr<const AnimationClipLibrary> library) { playback_.setLibrary(std::move(library)); }

int ClipPlayer::clipIndex(std::string_view name) const {
    const AnimationClipLibrary* library = clips();
    // Having no library counts as not finding the clip, so it warns the same way.
    const int index = library != nullptr ? library->find(name) : -1;
    if (index < 0) {
        Log::warning(gameObject().name() + ": there is no clip \"" + std::string(name) + "\" to play");
    }
    return index;
}

bool ClipPlayer::hasClip(std::string_view name) const { return clips() != nullptr && clips()->find(name) >= 0; }

bool ClipPlayer::play(std::string_view name) {
    const int clip = clipIndex(name);
    if (clip >= 0) playback_.mixer().play(clip);
    return clip >= 0;
}

bool ClipPlayer::crossFade(std::string_view name, float seconds) {
    const int clip = clipIndex(name);
    if (clip >= 0) playback_.mixer().crossFade(clip, seconds);
    return clip >= 0;
}

bool ClipPlayer::crossFadeFromStart(std::string_view name, float seconds) {
    const int clip = clipIndex(name);
    if (clip >= 0) playback_.mixer().crossFade(clip, seconds, true);
    return clip >= 0;
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    // Looks the name up directly, not through clipIndex, so that merely asking logs no warning.
    const int clip = clips() != nullptr ? clips()->find(name) : -1;
    return clip >= 0 && mixer().isPlaying(clip);
}

bool ClipPlayer::isPlaying() const { return mixer().current() >= 0 && mixer().isPlaying(mixer().current()); }

std::string ClipPlayer::currentClip() const {
    const int clip = mixer().current();
    // clips() needs no null check here: an index enters the mix only through a library lookup, and
    // setLibrary empties the mix.
    return clip >= 0 ? clips()->clip(clip).name() : std::string();
}

float ClipPlayer::weight(std::string_view name) const {
    const int clip = clips() != nullptr ? clips()->find(name) : -1;
    return clip >= 0 ? mixer().weight(clip) : 0.0f;
}

void ClipPlayer::onStart() {
    if (!playOnStart.empty()) {
        play(playOnStart);
    }
}

// speed scales the time of the whole mix, so fades stretch too: at 0.5, a 0.3 s fade takes 0.6 s.
void ClipPlayer::onLateUpdate() { playback_.step(gameObject(), Behaviour::time().deltaTime() * speed); }

} // namespace engine
