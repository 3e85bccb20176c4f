/*
 * Glides the object toward the landing object and reports to GSM once it is near. ObjectSetter has
 * to run before onCreate for its start point to take effect.
 */
#include "sniper/movetoApointScript.h"

#include "platform/core/Transform.h"
#include "sniper/GameSceneManager.h"

namespace vantrel {

void movetoApointScript::ObjectSetter(engine::GameObject& start, engine::GameObject& landing, GameSceneManager& caller) {
    spawnpoint = &start;
    MoveToPoints = &landing;
    GSM = &caller;
}

void movetoApointScript::onCreate() {
    if (spawnpoint) {
        transform().setPositionAndRotation(spawnpoint->transform().position(), spawnpoint->transform().rotation());
    }
}

void movetoApointScript::onUpdate() {
    if (!MoveToPoints) {
        return;
    }
    const engine::Vec3 goal = MoveToPoints->transform().position();
    const engine::Vec3 way = goal - transform().position();
    // The radius is far larger than the 0.5 step, so a step cannot overshoot the goal and
    // normalized() never gets a zero vector.
    if (way.length() > landingRadius) {
        transform().translate(way.normalized() * stepPerFrame);
    } else if (GSM) {
        GSM->parachootReached();
    }
}

} // namespace vantrel
