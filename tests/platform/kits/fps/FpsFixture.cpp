/*
 * Supplies the shared rig's helpers: the camera eye, projectile templates, a count of released
 * copies and frame stepping.
 */
#include "FpsFixture.h"

#include "platform/core/Scene.h"

namespace fpstest {

engine::GameObject& FpsTest::projectileFor(engine::fps::Weapon& w, const std::string& name) {
    engine::GameObject& t = engine.createObject(name);
    t.setActive(false);
    w.projectile = &t;
    return t;
}

int FpsTest::countRoots(const std::string& name) {
    int n = 0;
    for (const auto& root : engine.activeScene().roots()) {
        // Templates are roots of the same name, so the active check keeps them out.
        n += root->name() == name && root->activeSelf() ? 1 : 0;
    }
    return n;
}

// Runs while the fixture's members are initialised, so engine and player must be declared before
// eye.
engine::GameObject& FpsTest::makeEye() {
    engine::GameObject& o = engine.createObject("Eye", &player);
    o.transform().setLocalPosition({0, 1.6f, 0});
    o.addComponent<engine::Camera>();
    return o;
}

void FpsTest::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.step(frame);
    }
}

} // namespace fpstest
