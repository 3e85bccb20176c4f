/*
 * Reaches the transform and the engine through the owner, so both calls need an attached
 * component.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

std::uint32_t Component::nextKindIndex() {
    static std::uint32_t last = 0;
    return ++last;
}

} // namespace engine
