#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Messages.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/kits/ai/Motor.h"

#include <vector>

namespace vantrel {

// On the player: shows where the hits come from. Every enemy shot that lands says where it was
// fired from; a marker on a ring around the middle of the screen then points that way (up is
// ahead, down behind) and fades out. It keeps pointing at the spot while the player turns.
class DamageDirectionIndicator : public engine::Behaviour {
public:
    static constexpr float showSeconds = 1.2f;
    static constexpr float ringRadius = 250;
    // Hits from within this distance of a shown one renew it rather than take another marker.
    static constexpr float sameSourceMetres = 1.5f;
    static constexpr float markerAlpha = 0.85f;

    // Whose facing the directions are taken from.
    engine::Ref<engine::GameObject> view;
    // The markers, centred on the screen; each one's children are spread along the ring.
    std::vector<engine::Ref<engine::GameObject>> markers;

    static void declareMessages(engine::Messages<DamageDirectionIndicator>& m) {
        m.on(engine::ai::Motor::damageFromMessage, &DamageDirectionIndicator::DamageFrom);
    }

    void DamageFrom(engine::Vec3 origin);
    void onLateUpdate() override;

    // Where on the ring, from the middle of the screen, a hit from `degrees` right of straight
    // ahead is shown.
    static engine::Vec2 ringPoint(float degrees);

private:
    struct Hit {
        engine::Vec3 origin;
        double at = -1;
    };

    std::size_t markerFor(engine::Vec3 origin) const;
    void place(engine::GameObject& marker, float degrees, float alpha) const;

    std::vector<Hit> hits_;
};

} // namespace vantrel
