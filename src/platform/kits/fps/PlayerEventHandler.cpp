#include "platform/kits/fps/PlayerEventHandler.h"

#include <algorithm>

namespace engine::fps {

void PlayerEventHandler::registerListener(Behaviour& listener) {
    if (!isRegistered(listener)) {
        listeners_.emplace_back(&listener);
    }
}

void PlayerEventHandler::unregisterListener(Behaviour& listener) {
    std::erase_if(listeners_, [&](const Ref<Behaviour>& r) { return r.get() == &listener || !r; });
}

bool PlayerEventHandler::isRegistered(const Behaviour& listener) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Ref<Behaviour>& r) { return r.get() == &listener; });
}

std::size_t PlayerEventHandler::listenerCount() const {
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](const Ref<Behaviour>& r) { return static_cast<bool>(r); }));
}

} // namespace engine::fps
