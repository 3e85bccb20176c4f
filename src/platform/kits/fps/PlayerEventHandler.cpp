/*
 * Keeps the list of components registered with a player's hub, and finds the hub that an object
 * belongs to. Registering records the component and then lets it wire itself through
 * onRegistered(); unregistering removes the record and then every connection the component holds
 * on the activities and signals. An activity added to the class must also go into activities(),
 * and a signal into disconnect(), or its listeners would outlive an unregister.
 */
#include "platform/kits/fps/PlayerEventHandler.h"

#include "platform/core/GameObject.h"
#include "platform/kits/fps/PlayerEventListener.h"

#include <algorithm>

namespace engine::fps {

void PlayerEventHandler::registerListener(Behaviour& listener) {
    // A second pass through onRegistered() would add the component's conditions and listeners
    // twice.
    if (isRegistered(listener)) {
        return;
    }
    std::erase_if(listeners_.refs, [](const Ref<Behaviour>& r) { return !r; });
    listeners_.refs.emplace_back(&listener);
    // The component is already on the list here, so registering again from inside onRegistered()
    // returns at once.
    if (auto* wired = dynamic_cast<PlayerEventListener*>(&listener)) {
        wired->onRegistered(*this);
    }
}

void PlayerEventHandler::unregisterListener(Behaviour& listener) {
    std::erase_if(listeners_.refs, [&](const Ref<Behaviour>& r) { return r.get() == &listener || !r; });
    disconnect(listener);
}

bool PlayerEventHandler::isRegistered(const Behaviour& listener) const {
    return std::any_of(listeners_.refs.begin(), listeners_.refs.end(), [&](const Ref<Behaviour>& r) { return r.get() == &listener; });
}

std::size_t PlayerEventHandler::listenerCount() const {
    return static_cast<std::size_t>(std::count_if(listeners_.refs.begin(), listeners_.refs.end(), [](const Ref<Behaviour>& r) { return static_cast<bool>(r); }));
}

PlayerEventHandler* PlayerEventHandler::findFor(const GameObject& object) {
    if (auto* found = object.getComponentInParent<PlayerEventHandler>()) {
        return found;
    }
    const GameObject* top = &object;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return top->getComponentInChildren<PlayerEventHandler>(true);
}

std::vector<Activity*> PlayerEventHandler::activities() {
    return {&SetWeapon, &Run, &Jump, &Crouch, &Attack, &Reload, &Zoom, &Interact, &Dead};
}

void PlayerEventHandler::disconnect(const Behaviour& listener) {
    for (Activity* a : activities()) {
        a->removeAll(listener);
    }
    HeadImpact.disconnect(listener);
    HUDDamageFlash.disconnect(listener);
    CameraToggle3rdPerson.disconnect(listener);
    FallImpact.disconnect(listener);
}

} // namespace engine::fps
