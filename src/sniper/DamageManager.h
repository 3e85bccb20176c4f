#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class Transform;
} // namespace engine

namespace vantrel {

// A gorilla's hit points, hit reactions and death: a death animation in place, or a dead-body
// copy that takes the living pose; each kill adds its points to the scene's score keeper.
class DamageManager : public engine::Behaviour {
public:
    static constexpr float fadeSeconds = 0.3f;
    static constexpr float bodyLifetime = 5.0f;
    static constexpr float enemyAfterBody = 1.0f;
    static constexpr float enemyAfterAnimation = 5.0f;
    // The dead-body variant that pays five times the points.
    static constexpr int bonusVariant = 2;

    std::vector<engine::Ref<engine::GameObject>> deadbody;
    int hp = 100;
    int Score = 10;
    std::vector<std::string> deadAnimation;
    std::vector<std::string> hitAnimation;
    bool isDead = false;
    bool isHit = false;
    bool deadCalled = false;
    bool isBody = false;
    bool isHead = false;

    void ApplyDamage(int damage, engine::Vec3 velosity, float distance);
    void ApplyDamage(int damage, engine::Vec3 velosity, float distance, int suffix);
    void Dead(int suffix);
    void AfterDead(int suffix);
    void isHitBodyTrue();
    void isHitHeadTrue();
    // Puts every part of `dst` where its namesake under `src` is.
    static void CopyTransformsRecurse(const engine::Transform& src, engine::GameObject& dst);

    float lastShotDistance() const { return distancedamage; }
    // The clip player of a character: on its own object or the first one under it.
    static engine::ClipPlayer* animationOf(const engine::GameObject& character);

    void onEnable() override;

private:
    void fade(const std::string& clip);

    float distancedamage = 0;
};

} // namespace vantrel
