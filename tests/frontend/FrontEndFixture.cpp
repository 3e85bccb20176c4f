/*
 * Puts process-wide services into a known state around each test, then drives the engine by hand:
 * a scene is loaded, frames are stepped, and touches are written into the input state between
 * steps. The permission backend and the URL launcher both point into the fixture, so TearDown
 * detaches them before it dies. Objects are found by name in the active scene, so a scene has to
 * be loaded before a path is looked up.
 */
#include "frontend/FrontEndFixture.h"

#include "ads/MediationSettings.h"
#include "frontend/SoundManager_Script.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSource.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/touch/TouchInput.h"
#include "platform/os/Permissions.h"
#include "platform/os/UrlOpener.h"
#include "scenes/GameScenes.h"

#include <cmath>

namespace vantrel::testing {

void FrontEndFixture::SetUp() {
    StoreTest::SetUp();
    engine::ads::MediationWrapper::resetForTests();
    MediationSettings::userConsent = false;
    engine::Permissions::useBackend(&permissions);
    engine::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    GameScenes::addTo(engine.scenes());
    engine::touch::TouchInput::install(engine);
}

void FrontEndFixture::TearDown() {
    // Scenes go first, while the recording launcher and permission backend are still in place for
    // whatever their objects do on the way out.
    engine.scenes().unloadAll();
    engine::UrlOpener::setLauncher({});
    engine::Permissions::useBackend(nullptr);
    engine::ads::MediationWrapper::resetForTests();
    MediationSettings::userConsent = false;
    engine::AudioListener::setVolume(1.0f);
    StoreTest::TearDown();
}

void FrontEndFixture::load(std::string_view scene) {
    ASSERT_TRUE(engine.scenes().loadScene(scene));
    runFrames(1);
}

// Rounds to whole frames because the float quotient can land just under one: 8 seconds must give
// 480 steps, and truncation could give 479.
void FrontEndFixture::run(float seconds) { runFrames(static_cast<int>(std::lround(seconds / frame))); }

void FrontEndFixture::runFrames(int frames) {
    engine::InputState& input = engine::InputSource::find(engine)->state;
    for (int i = 0; i < frames; ++i) {
        engine.step(frame);
        // Comes after the step, so what tap writes beforehand is still there when the engine
        // steps.
        input.beginFrame();
    }
}

void FrontEndFixture::tap(std::string_view path) {
    // Copied once, so the finger lifts where it went down even if the first frame moves the
    // object.
    const engine::Vec3 p = at(path).transform().position();
    engine::InputState& input = engine::InputSource::find(engine)->state;
    input.beginTouch(0, {p.x, p.y});
    runFrames(1);
    input.endTouch(0, {p.x, p.y});
    runFrames(1);
}

engine::GameObject& FrontEndFixture::at(std::string_view path) {
    engine::GameObject* object = nullptr;
    std::size_t from = 0;
    while (from <= path.size()) {
        // For "A/B" `from` goes 0, 2, 4: the last name has no slash after it, so its end is
        // clamped to the size, 3, and 4 ends the loop.
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string_view name = path.substr(from, slash - from);
        if (object == nullptr) {
            for (const auto& root : engine.scenes().active().roots()) {
                if (root->name() == name) {
                    object = root.get();
                    break;
                }
            }
        } else {
            object = object->findChild(name);
        }
        if (object == nullptr) {
            ADD_FAILURE() << "no object at " << path;
            // ADD_FAILURE lets the function run on, and there is no object to return a reference
            // to, so the throw ends the caller.
            throw std::runtime_error("no object at " + std::string(path));
        }
        from = slash + 1;
    }
    return *object;
}

const std::string& FrontEndFixture::activeScene() { return engine.scenes().active().name(); }

} // namespace vantrel::testing
