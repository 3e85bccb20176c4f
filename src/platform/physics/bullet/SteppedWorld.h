#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's world, with the bounding boxes of still objects kept rather than worked out again at
// every step. Bullet recomputes every object's box each step; ours change only when the engine
// moves them, and each such move recomputes the box there and then (`refresh`). A static or
// kinematic object still where its box was last computed is handed the same box again, so the
// broad phase sees exactly the calls it saw before.
class SteppedWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void refresh(btCollisionObject& object);
    void updateAabbs() override;

private:
    void note(btCollisionObject& object);
};

} // namespace engine
