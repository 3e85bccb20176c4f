/*
 * Builds the scene that the player damage tests run in and gives them ways to step it, make hits
 * and read the outcome. The make functions run as member initialisers, so the order of the fields
 * in the class decides what each may use. The probe records signals from the player's event
 * handler, while the level manager's flag and fail panel show whether a kill was reported.
 */
#include "combat/PlayerDamageRig.h"

#include "platform/core/Camera.h"
#include "platform/kits/adservices/MediationWrapper.h"

namespace vantrel::testing {

void PlayerSignalProbe::listenTo(engine::fps::PlayerEventHandler& e) {
    e.HeadImpact.connect(*this, [this](float impact) { impacts.push_back(impact); });
    e.HUDDamageFlash.connect(*this, [this](std::optional<engine::fps::DamageInfo> d) { flashes.push_back(d); });
}

void PlayerDamageRig::SetUp() {
    StoreTest::SetUp();
    // A kill opens the fail panel, which asks for an interstitial.
    engine::ads::MediationWrapper::resetForTests();
    runFrames(1);
}

void PlayerDamageRig::TearDown() {
    // The scene goes first, while the ad wrapper and the store fixture are still set up.
    engine.scenes().unloadAll();
    engine::ads::MediationWrapper::resetForTests();
    StoreTest::TearDown();
}

void PlayerDamageRig::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.step(frame);
    }
}

// Both signs are needed, and rearm() undoes both, so a later true can only come from a new report.
bool PlayerDamageRig::killReported() const { return !manager.levelendcheck && failPanel.activeSelf(); }

void PlayerDamageRig::rearm() {
    manager.levelendcheck = true;
    failPanel.setActive(false);
}

engine::fps::DamageInfo PlayerDamageRig::hitFrom(engine::GameObject* source, float amount) const {
    return engine::fps::DamageInfo{amount, source, source, engine::fps::DamageType::Bullet};
}

engine::GameObject& PlayerDamageRig::makeEye() {
    engine::GameObject& o = engine.createObject("Eye", &player);
    o.transform().setLocalPosition({0, 1.6f, 0});
    o.addComponent<engine::Camera>();
    return o;
}

engine::ColorFilter& PlayerDamageRig::makeFilter(engine::GameObject& on) {
    auto& f = on.addComponent<engine::ColorFilter>();
    // Grey and off, so a test can tell a tint or a switch-on by the handler from the starting
    // state.
    f.tint = sceneTint;
    f.setEnabled(false);
    return f;
}

engine::BoxCollider& PlayerDamageRig::hitBox(const char* name, bool enabled) {
    engine::GameObject& o = engine.createObject(name, &player);
    o.transform().setLocalPosition({0, 1, 0});
    auto& box = o.addComponent<engine::BoxCollider>(engine::Vec3{0.4f, 0.4f, 0.4f});
    box.setEnabled(enabled);
    return box;
}

engine::GameObject& PlayerDamageRig::makeFailPanel() {
    engine::GameObject& panel = engine.createObject("LevelFail", &managerObject);
    panel.setActive(false);
    manager.LevelFail = &panel;
    return panel;
}

// Added after the hit boxes, so it finds them as the player's own colliders when it is created.
FPPlayerDamageHandler& PlayerDamageRig::makeHandler() {
    // The manager, filter and read-out wired below are declared before the handler, so they exist
    // by now.
    auto& h = player.addComponent<FPPlayerDamageHandler>();
    h.GLMS = &manager;
    h.effects = &filter;
    h.txt = &readOut;
    return h;
}

PlayerSignalProbe& PlayerDamageRig::makeProbe() {
    auto& p = player.addComponent<PlayerSignalProbe>();
    p.listenTo(events);
    return p;
}

} // namespace vantrel::testing
