/*
 * Plays sounds by picking a child audio source by position, giving it a clip and starting it.
 * Effects go through playEffect, background music through playMusic_Sound, and result jingles
 * through a source of their own, so a jingle leaves the music running. The sliders feed the change
 * methods, which apply a level and save it, while the set_ methods apply a given level and move
 * the slider to match.
 */
#include "frontend/SoundManager_Script.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/prefs/SettingsStore.h"
#include "store/PrefKeys.h"

namespace vantrel {

// The first manager to be created claims _instance; a later one destroys its own game object and
// leaves the first in place.
void SoundManager_Script::onCreate() {
    if (!_instance) {
        _instance = this;
    } else if (_instance.get() != this) {
        engine().destroy(gameObject());
    }
}

void SoundManager_Script::onStart() {
    // A duplicate is on its way out; it must not start music of its own.
    if (_instance.get() != this) {
        return;
    }
    playMusic_Sound(mmSound);
    const bool musicOff = engine::SettingsStore::active().getInt(PrefKeys::musicCovers) != 0;
    // Comes after playMusic_Sound, which sets musicVolume and would undo the mute. Music set to
    // off still plays, at volume 0.
    source(musicSource).volume = musicOff ? 0.0f : musicVolume;
}

engine::AudioSource& SoundManager_Script::source(std::size_t position) const {
    return *gameObject().child(position).getComponent<engine::AudioSource>();
}

// Changes only the clip, so the effects source keeps whatever volume it has.
void SoundManager_Script::playEffect(const engine::ClipRef& clip) const {
    engine::AudioSource& effects = source(effectsSource);
    effects.clip = clip;
    effects.play();
}

void SoundManager_Script::playMusic_Sound(const engine::ClipRef& clip) {
    engine::AudioSource& music = source(musicSource);
    music.clip = clip;
    music.volume = musicVolume;
    music.play();
}

void SoundManager_Script::stopMusic_Sound() { source(musicSource).stop(); }
void SoundManager_Script::gp_Sound_Stop() { source(musicSource).stop(); }
// Starts whichever clip the music source last received, at the volume it has now.
void SoundManager_Script::gp_Sound_Resume() { source(musicSource).play(); }
void SoundManager_Script::buttonClickSound() { playEffect(buttonClick); }

void SoundManager_Script::levelFail_Or_CompleteSound(const engine::ClipRef& clip) {
    engine::AudioSource& jingle = source(jingleSource);
    jingle.clip = clip;
    jingle.play();
}

void SoundManager_Script::Stop_levelFail_Or_CompleteSound() { source(jingleSource).stop(); }
void SoundManager_Script::dingSoundEffect() { playEffect(dingSound); }
void SoundManager_Script::EngineSoundEffect() { playEffect(engineSound); }
void SoundManager_Script::CountDownEffect() { playEffect(countdown); }

void SoundManager_Script::DeathSoundEffect() {
    // An empty list has no index to draw, so the call warns and leaves the current effect alone.
    if (DeathSounds.empty()) {
        engine::Log::warning("SoundManager_Script: no DeathSounds to pick from");
        return;
    }
    const int count = static_cast<int>(DeathSounds.size());
    playEffect(DeathSounds[static_cast<std::size_t>(random().range(0, count))]);
}

void SoundManager_Script::MissionCompleteEffect() { playEffect(missioncomplete); }
void SoundManager_Script::slidingClickSound() { playEffect(slidingsound); }

void SoundManager_Script::playRainMusic_Sound() {
    // The scene decides when ambience starts; this only prepares it.
    engine::AudioSource& ambience = source(ambienceSource);
    ambience.clip = rainSound;
    ambience.volume = 1.0f;
}

void SoundManager_Script::cashAddupSound() { playEffect(cashCollectSound); }
void SoundManager_Script::CharacterSelectSound() { playEffect(characterSound); }

// Effects share one source, so this ends whatever effect is playing there, not just
// characterSound.
void SoundManager_Script::CharacterSelectSoundStop() {
    engine::AudioSource& effects = source(effectsSource);
    effects.clip = characterSound;
    effects.stop();
}

void SoundManager_Script::StartEngineSound() { playEffect(startEngine); }
void SoundManager_Script::RaceStartSoundEffect() { playEffect(startRace); }

void SoundManager_Script::changeVolume() {
    const float v = volumeSilder->value();
    engine::AudioListener::setVolume(v);
    engine::SettingsStore::active().setFloat(PrefKeys::savedVolume, v);
}

void SoundManager_Script::changeMusic_Vol() {
    const float v = musicSilder->value();
    source(musicSource).volume = v;
    engine::SettingsStore::active().setFloat(PrefKeys::savedMusicVolume, v);
}

// Reverse of changeVolume: the level comes from the caller, and this method writes nothing to the
// settings itself.
void SoundManager_Script::set_AudioListinerVolume(float v) {
    engine::AudioListener::setVolume(v);
    volumeSilder->setValue(v);
}

void SoundManager_Script::set_AudioListinerMusic(float v) {
    source(musicSource).volume = v;
    musicSilder->setValue(v);
}

} // namespace vantrel
