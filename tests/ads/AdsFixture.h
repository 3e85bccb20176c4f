#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "store/StoreFixture.h"

#include <functional>

namespace vantrel::testing {

// A headless engine with one scene made by `build`, the advertising services started as the
// start-up scenes start them, and fresh services for every test. The clock is the test's: run()
// steps 1/60 s frames, real time passing at that rate whatever the time scale.
class AdsFixture : public StoreTest {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    engine::Engine engine;
    std::function<void(engine::Scene&)> build = [](engine::Scene&) {};

    void SetUp() override;
    void TearDown() override;
    // Loads the scene, runs its first frame and starts the services with `consent`.
    void start(bool consent = true);
    void run(float seconds);
    engine::GameObject& object(const char* name);
};

} // namespace vantrel::testing
