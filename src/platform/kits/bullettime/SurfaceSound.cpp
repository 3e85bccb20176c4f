/*
 * Plays an impact clip from a temporary object placed at the point struck.
 */
#include "platform/kits/bullettime/SurfaceSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/DistanceFade.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine::bullettime {

void SurfaceSound::strike(Vec3 point) {
    // Worked out once, at the moment of impact; a listener who moves afterwards does not change
    // this gain.
    const float gain = DistanceFade::gainAt(engine(), point);
    if (!clip || gain <= 0) {
        return;
    }
    GameObject& sound = gameObject().scene().createObject(soundObjectName);
    sound.transform().setPosition(point);
    sound.addComponent<AudioSource>().playOneShot(clip, volume * gain);
    engine().destroy(sound, clip->seconds);
}

} // namespace engine::bullettime
