/*
 * Carries a scene test from start-up into a running mission and lets it play by script. Set-up
 * registers the game's scenes and the touch input, playChapter0 stores the chosen level and loads
 * the scene, and time then passes through runFrames in fixed steps. Taps, held buttons and aiming
 * are acted on by the frames stepped after them. The accessors look their objects up anew on each
 * call, so a test can go on using them after a scene reload.
 */
#include "scenes/RainSceneFixture.h"

#include "missions/EnemyHealth.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSource.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/kits/touch/TouchInput.h"
#include "scenes/GameScenes.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"

#include <cmath>
#include <numbers>

namespace vantrel::testing {

namespace {
constexpr float degrees = 180.0f / std::numbers::pi_v<float>;
// The aim point: the middle of the hit capsule, above the cover and the crates in the way.
constexpr float aimHeight = 1.1f;
} // namespace

void RainSceneFixture::SetUp() {
    StoreTest::SetUp();
    engine::ads::MediationWrapper::resetForTests();
    GameScenes::addTo(engine.scenes());
    // As the program does before its first scene.
    engine::touch::TouchInput::install(engine);
}

void RainSceneFixture::TearDown() {
    // The scenes go first, while the store and the ad wrapper that their objects may still use are
    // in place.
    engine.scenes().unloadAll();
    engine::ads::MediationWrapper::resetForTests();
    StoreTest::TearDown();
}

void RainSceneFixture::playChapter0(int selectedLevel) {
    // The choice is stored before the load because the manager's first frame, run at the end of
    // this method, already switches on the selected level.
    raw().setInt(PrefKeys::chapterIndex, 0);
    raw().setInt(PrefKeys::chapterSelected, 0);
    ChapterTable::find(0)->setSelectedLevel(selectedLevel);
    ASSERT_TRUE(engine.scenes().loadScene(rainScene));
    runFrames(1);
}

// Rounds to the nearest whole frame: 0.1 s is 6 frames, even if the division comes out a hair
// under 6.
void RainSceneFixture::run(float seconds) { runFrames(static_cast<int>(std::lround(seconds / frame))); }

void RainSceneFixture::runFrames(int frames) {
    engine::InputState& input = engine::InputSource::find(engine)->state;
    for (int i = 0; i < frames; ++i) {
        engine.step(frame);
        // Comes after the step, so input set before the call is still there for the first frame to
        // read.
        input.beginFrame();
    }
}

void RainSceneFixture::tap(engine::Vec2 at) {
    engine::InputState& input = engine::InputSource::find(engine)->state;
    input.beginTouch(0, at);
    runFrames(1);
    input.endTouch(0, at);
    runFrames(1);
}

void RainSceneFixture::runUntilArmed() {
    run(ForestLevelScript::firstStageDelaySeconds + ForestLevelScript::controlsDelaySeconds + 0.6f);
}

engine::touch::Controls& RainSceneFixture::controls() { return engine::touch::TouchInput::find(engine)->controls(); }

ForestLevelManagerScript& RainSceneFixture::manager() const { return *ForestLevelManagerScript::_instance; }

ForestLevelScript& RainSceneFixture::level() const { return *manager().currentLevel(); }

levelTriggerObjectScript* RainSceneFixture::stage() const { return level().currentStage(); }

engine::GameObject& RainSceneFixture::find(const char* name) const {
    engine::GameObject* object = const_cast<engine::Engine&>(engine).activeScene().find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

engine::GameObject& RainSceneFixture::player() const { return find("Player"); }

std::vector<engine::GameObject*> RainSceneFixture::livingEnemies() const {
    std::vector<engine::GameObject*> out;
    if (const levelTriggerObjectScript* s = stage()) {
        for (const auto& enemy : s->EnemySpawn) {
            if (enemy && enemy->getComponent<EnemyHealth>()->Health > 0) {
                out.push_back(enemy.get());
            }
        }
    }
    return out;
}

void RainSceneFixture::aimAt(const engine::GameObject& enemy) {
    engine::GameObject& eye = find("PlayerCamera");
    const engine::Vec3 to = enemy.transform().position() + engine::Vec3{0, aimHeight, 0} - eye.transform().position();
    // Yaw 0 looks along +z and grows towards +x: a target 1 m along both gives 45 degrees. One 1 m
    // ahead and 1 m below the eye gives a pitch of +45.
    const float yaw = std::atan2(to.x, to.z) * degrees;
    // Positive pitch looks down.
    const float pitch = -std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * degrees;
    eye.getComponent<engine::fps::FpCamera>()->setLook(yaw, pitch);
}

} // namespace vantrel::testing
