#include "combat/PlayerComponentHandlerScript.h"

#include "missions/Vantrel_GameScoreManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

#include <string>

namespace vantrel {

void PlayerComponentHandlerScript::onTriggerEnter(const engine::Contact& contact) {
    engine::GameObject* orb = contact.other.get();
    // The orb is the body that entered, even when the shape that touched is a child of it.
    if (orb != nullptr) {
        if (const auto* body = orb->getComponentInParent<engine::Rigidbody>()) {
            orb = &body->gameObject();
        }
    }
    // Copies of the orb carry a suffix, so the name only has to contain it. An orb with several
    // shapes can enter more than once in one step; it is already on its way out by then.
    if (orb == nullptr || orb->destroyRequested() || orb->name().find(orbName) == std::string::npos) {
        return;
    }
    if (ASSSS) {
        ASSSS->playOneShot(ColleckSound);
    }
    ++Vantrel_GameScoreManagerScript::OrbsCollected;
    engine::Log::debug("Orbs Collected " + std::to_string(Vantrel_GameScoreManagerScript::OrbsCollected));
    engine().destroy(*orb);
}

} // namespace vantrel
