#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {
class Scene;
}

namespace vantrel {

class SoundManager_Script;

// A scene's sound manager with its five child sources (0 music, looping; 2 effects; 3 jingle;
// 4 ambience) and the synthesiser's clips, `music` as the scene's music.
class SoundManagerBuilder {
public:
    static constexpr int sources = 5;

    static SoundManager_Script& build(engine::Scene& scene, engine::ClipRef music);

    SoundManagerBuilder() = delete;
};

} // namespace vantrel
