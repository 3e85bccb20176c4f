#pragma once

#include <string>

namespace engine {

// The argument of the named message a clip event sends up its animated object. A handler may
// take it or take nothing: m.on("DeathEnded", &Enemy::deathEnded) with void deathEnded().
struct AnimationEvent {
    std::string clip;
    std::string message;
    float time = 0;
};

} // namespace engine
