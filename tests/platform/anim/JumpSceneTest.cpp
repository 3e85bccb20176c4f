#include "platform/anim/Animator.h"
#include "platform/anim/CharacterAssetReader.h"
#include "platform/anim/FigureBuilder.h"
#include "platform/app/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::GameObject;

// Stands for the cut-scene's responder on the jumping character: counts the clip's calls.
class SceneFinishCounter : public engine::Behaviour {
public:
    static void declareMessages(engine::Messages<SceneFinishCounter>& m) {
        m.on("SceneFinish", &SceneFinishCounter::sceneFinish);
    }
    void sceneFinish() { ++calls; }
    int calls = 0;
};

struct JumpScene {
    engine::Engine engine;
    engine::CharacterAsset asset =
        engine::CharacterAssetReader::load(engine::ContentFolder::file("anim/humanoid.json"));
    GameObject& player = engine.createObject("ScenePlayer");
    SceneFinishCounter& responder = player.addComponent<SceneFinishCounter>();
    GameObject& figure = engine::FigureBuilder::build(engine.activeScene(), asset.figure, "Figure", &player);
    engine::Animator& animator = figure.addComponent<engine::Animator>();

    JumpScene() { animator.setController(asset.machine("jumpScene")); }
    void run(float seconds, float frame) {
        const int frames = std::max(static_cast<int>(seconds / frame + 0.5f), 1);
        for (int i = 0; i < frames; ++i) {
            engine.step(frame);
        }
    }
    float hipsHeight() const { return figure.child(0).transform().localPosition().y; }
};

class JumpSceneSteps : public ::testing::TestWithParam<float> {};

// The cut-scene waits at the door until "complete" is set, then plays once and calls its end
// once, whatever the frame length (the longest steps over the whole clip at once), and not again
// while the last pose is held.
TEST_P(JumpSceneSteps, TheLastFrameCallsSceneFinishOncePerPlay) {
    const float frame = GetParam();
    JumpScene scene;
    scene.run(1.2f, frame);
    EXPECT_EQ(scene.animator.currentState(), "wait");
    EXPECT_EQ(scene.responder.calls, 0);

    scene.animator.setBool("complete", true);
    scene.run(3, frame);
    EXPECT_EQ(scene.animator.currentState(), "jump");
    EXPECT_EQ(scene.responder.calls, 1);
    scene.run(6, frame);
    EXPECT_EQ(scene.responder.calls, 1) << "holding the last pose calls nothing more";
    EXPECT_LT(scene.hipsHeight(), -1.0f) << "held out of the door, falling";

    // Played again, it calls again, once.
    scene.animator.setBool("complete", false);
    scene.run(1, frame);
    EXPECT_EQ(scene.animator.currentState(), "wait");
    scene.animator.setBool("complete", true);
    scene.run(4, frame);
    EXPECT_EQ(scene.responder.calls, 2);
}

INSTANTIATE_TEST_SUITE_P(Frames, JumpSceneSteps, ::testing::Values(1.0f / 60.0f, 0.1f, 0.6f, 3.0f));

} // namespace
