#pragma once

#include "scenes/ChapterContent.h"
#include "scenes/builders/ChapterSceneParts.h"
#include "scenes/WeaponModels.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

// The player of a chapter scene, off until its level places it: the shooter kit's rig with the
// game's input, weapon handler and damage handler, the character controller and controller, the
// tinted crosshair with its enemy check, the ammunition display, the orb pickup, and the camera
// tagged "MainCamera" (its first child, so FPInput finds the first weapon model under it) with
// the hit flash and automatic fire; the weapons (WeaponRigBuilder) and the kill camera.
class PlayerRigBuilder {
public:
    static void build(engine::Scene& scene, const ChapterContent& content, const WeaponModels& weapons,
                      ChapterSceneParts& parts);

    static constexpr const char* playerTag = "Player";
    static constexpr const char* cameraTag = "MainCamera";

    PlayerRigBuilder() = delete;

private:
    static void addPlayerComponents(engine::GameObject& player, const ChapterContent::Player& p,
                                    ChapterSceneParts& parts);
    static engine::GameObject& buildEye(engine::GameObject& player, const ChapterContent::Player& p,
                                        ChapterSceneParts& parts);
    static void wireDamage(engine::GameObject& player, engine::GameObject& eye, const ChapterContent::Player& p,
                           const ChapterSceneParts& parts);
    static void buildKillCamera(engine::Scene& scene, ChapterContent::KillCamera preset);
};

} // namespace vantrel
