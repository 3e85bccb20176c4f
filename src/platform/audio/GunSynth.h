#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {

// Gunfire and explosions. Each weapon class has its own shot, told apart by what a player hears
// first: the pistol's short bright snap, the rifle's fuller crack with the action's clack (short
// enough to overlap itself at ten rounds a second), the sniper's supersonic crack, deep boom,
// echoes off the far walls and the bolt worked after it. Same conventions as ClipSynth.
class GunSynth {
public:
    static ClipRef pistolShot(float seconds = 0.45f);
    static ClipRef rifleShot(float seconds = 0.6f);
    static ClipRef sniperShot(float seconds = 1.6f);
    static ClipRef grenadeExplosion(float seconds = 2.2f);
};

} // namespace engine
