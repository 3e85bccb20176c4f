#pragma once

namespace engine {
class GameObject;
}

namespace engine::fps {

// What a weapon launches learns who launched it before it is let go. A behaviour on the
// projectile template implements this; the weapon tells every one of them on the copy it
// releases. `source` is the shooter, `firstSource` what caused the shot (the same shooter, for
// the player's own weapons).
class Projectile {
public:
    virtual ~Projectile() = default;
    virtual void setSource(GameObject* source, GameObject* firstSource) = 0;
};

} // namespace engine::fps
