#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

struct SniperGameplayParts;

// The player of the "Gameplay" scene, switched off until a level places it: the health the
// gorillas punch, the scope camera with the sniper package's gun handler and camera controller
// and the game's controller, the rifle in use with the stats of its upgrade level, its bullet,
// and the scene's score keeper.
class SniperRigBuilder {
public:
    static constexpr const char* playerTag = "Player";
    // Kneeling behind the scope.
    static constexpr float eyeHeight = 1.1f;

    static void build(engine::Scene& scene, SniperGameplayParts& parts);

    SniperRigBuilder() = delete;

private:
    static engine::GameObject& buildBullet(engine::Scene& scene, float damage);
    // Returns the rifle's model, the part seen in the hands.
    static engine::GameObject& buildRifle(engine::GameObject& camera, engine::GameObject& bullet);
};

} // namespace vantrel
