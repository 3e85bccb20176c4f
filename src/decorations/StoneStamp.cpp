#include "decorations/StoneStamp.h"

#include "platform/core/Contact.h"
#include "platform/kits/bullettime/ImpactEffect.h"

namespace vantrel {

void StoneStamp::onCollisionEnter(const engine::Contact& contact) {
    engine::GameObject* stone = contact.other.get();
    if (stone == nullptr || !stamp || !stone->compareTag(stoneTag)) {
        return;
    }
    // The stone's face at the contact looks toward the object that struck it, whichever side
    // the physics reported the normal for.
    engine::Vec3 normal = contact.normal.normalized();
    if (normal.dot(transform().position() - contact.point) < 0) {
        normal = normal * -1.0f;
    }
    engine::GameObject& mark = engine::bullettime::spawnImpactEffect(engine(), *stamp, contact.point, normal, lifetime);
    mark.setParent(stone);
}

} // namespace vantrel
