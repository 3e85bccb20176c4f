/*
 * Runs the splash as two timed waits in a row: onStart waits 2 s before LoadNextScene, which waits
 * 1 s more before Loading, so the scene changes about 3 s after the start.
 */
#include "frontend/Splash.h"

#include "ads/MediationSettings.h"
#include "frontend/StartupChain.h"
#include "platform/core/Engine.h"
#include "platform/os/Permissions.h"

namespace vantrel {

void Splash::onStart() {
    if (!engine::Permissions::isGranted(phoneStatePermission)) {
        engine::Permissions::request(phoneStatePermission);
    }
    startRoutine(loadNextSceneAfterDelay());
}

engine::Routine Splash::loadNextSceneAfterDelay() {
    co_await engine::WaitSeconds{startDelaySeconds};
    LoadNextScene();
}

void Splash::LoadNextScene() {
    // Requested ahead of the second wait, so the advertising start-up gets that second before the
    // scene changes.
    MediationSettings::startMediation(engine(), MediationSettings::userConsent);
    startRoutine(loadingAfterDelay());
}

engine::Routine Splash::loadingAfterDelay() {
    co_await engine::WaitSeconds{loadingDelaySeconds};
    Loading();
}

void Splash::Loading() {
    engine::SceneManager& scenes = engine().scenes();
    scenes.loadScene(StartupChain::nextAfter(scenes.activeBuildIndex()));
}

} // namespace vantrel
