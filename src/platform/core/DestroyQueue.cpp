#include "platform/core/DestroyQueue.h"

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

void DestroyQueue::request(GameObject& object, double due) { requests_.push_back({&object, nullptr, due}); }

void DestroyQueue::request(Component& component, double due) { requests_.push_back({nullptr, &component, due}); }

void DestroyQueue::process(Lifecycle& lifecycle, const Time& time) {
    // Hooks run here may ask for more destruction; whatever is due now goes in this same pass.
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        if (requests_[i].due > time.time()) {
            continue;
        }
        if (GameObject* o = requests_[i].object.get()) {
            destroyObject(*o, lifecycle);
        } else if (Component* c = requests_[i].component.get()) {
            destroyComponent(*c, lifecycle);
        }
        requests_[i].object.reset();
        requests_[i].component.reset();
    }
    std::erase_if(requests_, [](const Request& r) { return !r.object && !r.component; });
}

// Hooks, then routine frames, then memory: nothing is freed while a routine local or a weak
// reference could still take it for alive.
void DestroyQueue::destroyObject(GameObject& object, Lifecycle& lifecycle) {
    if (object.dying()) {
        return;  // asked for twice, or already going with its parent
    }
    std::vector<GameObject*> subtree;
    object.collectSubtree(subtree);
    lifecycle.teardown(subtree);
    object.expireSubtree();
    object.detach();  // the returned owner frees the subtree here
}

void DestroyQueue::destroyComponent(Component& component, Lifecycle& lifecycle) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        lifecycle.destroyComponent(*b);
    }
    component.expire();
    auto& list = component.gameObject().components_;
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

} // namespace engine
