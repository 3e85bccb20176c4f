/*
 * Gives each advertising test a clean start by resetting the mediation services and the consent
 * flag both before and after it, then drives the engine frame by frame.
 */
#include "ads/AdsFixture.h"

#include "ads/MediationSettings.h"
#include "platform/kits/adservices/MediationWrapper.h"

#include <cmath>

namespace vantrel::testing {

void AdsFixture::SetUp() {
    StoreTest::SetUp();
    engine::ads::MediationWrapper::resetForTests();
    MediationSettings::userConsent = false;
}

void AdsFixture::TearDown() {
    engine::ads::MediationWrapper::resetForTests();
    MediationSettings::userConsent = false;
    StoreTest::TearDown();
}

void AdsFixture::start(bool consent) {
    engine.scenes().addScene("ads", [this](engine::Scene& s) { build(s); });
    engine.scenes().loadScene("ads");
    engine.step(frame);
    MediationSettings::startMediation(engine, consent);
}

void AdsFixture::run(float seconds) {
    // Rounds to whole frames: 2 seconds is 120 steps, and less than half a frame is none.
    for (long i = 0; i < std::lround(seconds / frame); ++i) {
        engine.step(frame);
    }
}

engine::GameObject& AdsFixture::object(const char* name) {
    // Searches root objects only; the first match wins.
    for (const auto& root : engine.scenes().active().roots()) {
        if (root->name() == name) {
            return *root;
        }
    }
    ADD_FAILURE() << "no root " << name;
    return *engine.scenes().active().roots().front();
}

} // namespace vantrel::testing
