#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"

#include <cstddef>
#include <vector>

namespace vantrel {

// The scene's one player of music, effects, result jingles and ambience. Its sources are its
// children by position: 0 music, 2 effects (one at a time: a new effect cuts the last), 3 result
// jingle, 4 ambience. Every other part plays its sounds through `_instance`.
class SoundManager_Script : public engine::Behaviour {
public:
    // The manager of the loaded scene; reads as none once that scene is gone.
    static inline engine::Ref<SoundManager_Script> _instance;

    static constexpr std::size_t musicSource = 0;
    static constexpr std::size_t effectsSource = 2;
    static constexpr std::size_t jingleSource = 3;
    static constexpr std::size_t ambienceSource = 4;
    static constexpr float musicVolume = 0.4f;

    // Scene-wired.
    engine::Ref<engine::Slider> volumeSilder;
    engine::Ref<engine::Slider> musicSilder;
    engine::ClipRef mmSound;
    engine::ClipRef gpSound_2;
    engine::ClipRef gpSound;
    engine::ClipRef buttonClick;
    engine::ClipRef levelFail;
    engine::ClipRef levelComplete;
    engine::ClipRef dingSound;
    engine::ClipRef engineSound;
    engine::ClipRef slidingsound;
    engine::ClipRef countdown;
    engine::ClipRef deathsound;
    engine::ClipRef rainSound;
    engine::ClipRef cashCollectSound;
    engine::ClipRef characterSound;
    engine::ClipRef startEngine;
    engine::ClipRef startRace;
    engine::ClipRef missioncomplete;
    std::vector<engine::ClipRef> DeathSounds;

    void onCreate() override;
    void onStart() override;

    void playMusic_Sound(const engine::ClipRef& clip);
    void stopMusic_Sound();
    void gp_Sound_Stop();
    void gp_Sound_Resume();
    void buttonClickSound();
    void levelFail_Or_CompleteSound(const engine::ClipRef& clip);
    void Stop_levelFail_Or_CompleteSound();
    void dingSoundEffect();
    void EngineSoundEffect();
    void CountDownEffect();
    void DeathSoundEffect();
    void MissionCompleteEffect();
    void slidingClickSound();
    void playRainMusic_Sound();
    void cashAddupSound();
    void CharacterSelectSound();
    void CharacterSelectSoundStop();
    void StartEngineSound();
    void RaceStartSoundEffect();
    void changeVolume();
    void changeMusic_Vol();
    void set_AudioListinerVolume(float v);
    void set_AudioListinerMusic(float v);

    // The audio source of child `position`.
    engine::AudioSource& source(std::size_t position) const;

private:
    void playEffect(const engine::ClipRef& clip) const;
};

} // namespace vantrel
