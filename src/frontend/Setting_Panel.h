#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace vantrel {

// The settings panel: music and sound on or off, and the look sensitivity slider, all kept in
// the store. Music off ("musicCoversss" 1) stops the scene's music; sound off ("soundCoversss" 1)
// silences the whole game through the listener volume. The slider's value is stored only while
// the player holds it (valuechangedsens); the rest of the time the stored value holds it.
class Setting_Panel : public engine::Behaviour {
public:
    // Scene-wired.
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;
    engine::Ref<engine::Slider> slidder;
    // Whether slider moves are stored.
    bool check = false;

    void onCreate() override;
    void onUpdate() override;

    // Bound to the music toggle.
    virtual void valuechangedSound();
    // Bound to the sound toggle.
    void valuechangedMusic();
    // Non-zero while the player holds the slider, 0 when he lets go.
    void valuechangedsens(int v);

protected:
    // What the panel does with the stored music flag when it is created.
    virtual void showStoredMusic();
    static bool musicStoredOff();
    static void playMainMusic();
};

} // namespace vantrel
