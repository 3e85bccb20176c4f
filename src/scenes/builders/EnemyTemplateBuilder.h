#pragma once

#include "scenes/ChapterContent.h"

namespace engine {
class GameObject;
class Scene;
struct CharacterAsset;
} // namespace engine

namespace vantrel {

// One enemy template of a chapter scene, switched off, for the stages to copy: a dynamic body
// standing on a hidden inner capsule, with a body and a head that take the hits (the head is
// not a body shot), the game's health, watcher and indicator tracker, the AI kit's motor and
// route, the sounds it makes, the world-space canvas with the floating numbers and the health bar, and the orb it
// leaves when it dies. Everything that can be hit is tagged "Enemy". What the player sees is the
// soldier's jointed figure, its state machine showing what the motor does; the hit shapes are
// invisible.
class EnemyTemplateBuilder {
public:
    static engine::GameObject& build(engine::Scene& scene, const ChapterContent::EnemyTemplate& content,
                                     const engine::CharacterAsset& soldier);

    // The soldiers' figure, clips and state machine, in the content folder.
    static constexpr const char* soldierFile = "anim/humanoid.json";
    static constexpr const char* soldierMachine = "soldier";
    static constexpr const char* enemyTag = "Enemy";
    // The player's pickup recognises orbs by this part of their name.
    static constexpr const char* orbName = "EnemyOrb";
    static constexpr int hitTextCount = 3;
    // Every soldier carries a rifle.
    static constexpr const char* shotSound = "rifle shot";

    EnemyTemplateBuilder() = delete;

private:
    static void addBody(engine::GameObject& enemy, const ChapterContent::EnemyTemplate& content);
    static void addFigure(engine::GameObject& enemy, const ChapterContent::EnemyTemplate& content,
                          const engine::CharacterAsset& soldier);
    static void addMind(engine::GameObject& enemy, const ChapterContent::EnemyTemplate& content);
    // Footsteps, shouts, grunts and shots, through a source on the root.
    static void addVoice(engine::GameObject& enemy);
    static void addCanvas(engine::GameObject& enemy);
    static void addOrb(engine::GameObject& enemy);
};

} // namespace vantrel
