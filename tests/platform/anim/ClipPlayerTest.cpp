/*
 * Tests the clip player inside a running engine: when it poses the joints, where its events go,
 * and how it treats finished clips, copies and missing names. The fixture builds a small figure
 * under an enemy root, gives the figure a player and the root a handler for the clips' messages.
 * Tests start a clip, step the engine by a chosen number of frames, then read the arm's transform
 * or what the handler heard. Clips must be set before one is played, which SetUp takes care of.
 */
#include "TinyFigure.h"

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/FigureBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ClipPlayer;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr float clipPlayerFrame = 1.0f / 60.0f;

// The game's side: an enemy root above the figure that answers the clips' events.
class EnemyBrain : public engine::Behaviour {
public:
    static void declareMessages(engine::Messages<EnemyBrain>& m) {
        m.on("SwingQuarter", &EnemyBrain::quarter);
        m.on("Reached", &EnemyBrain::reached);
    }
    void quarter(const engine::AnimationEvent& e) { heard.push_back(e.clip + "@" + std::to_string(e.time)); }
    void reached() {
        ++reaches;
        // Runs while the player is still handing out its events, so this call changes the player's
        // clips in the middle of its own step.
        if (player != nullptr && swingWhenReached) player->crossFade("swing", 0.1f);
    }
    std::vector<std::string> heard;
    int reaches = 0;
    bool swingWhenReached = false;
    ClipPlayer* player = nullptr;
};

// Reads the arm as the game's per-frame code sees it: before this frame's pose.
class ArmWatcher : public engine::Behaviour {
public:
    // Keeps what the update saw, which is the pose left by the step before. The arm must be set
    // before the first step, since it is used without a check.
    void onUpdate() override { seen = arm->transform().localRotation(); }
    GameObject* arm = nullptr;
    Quat seen;
};

// The order of the members is the order of setup: the arm can be looked up by name only after the
// figure that holds it has been built.
class Player : public ::testing::Test {
protected:
    engine::Engine engine;
    GameObject& enemy = engine.createObject("Enemy");
    EnemyBrain& brain = enemy.addComponent<EnemyBrain>();
    GameObject& figure = engine::FigureBuilder::build(engine.activeScene(), engine::testing::tinyFigure(), "Figure", &enemy);
    ClipPlayer& player = figure.addComponent<ClipPlayer>();
    GameObject& arm = *engine.activeScene().find("arm");

    void SetUp() override {
        player.setClips(engine::testing::tinyClips());
        brain.player = &player;
    }
    // Counts frames, not seconds, so a test can take one long step, such as 0.25 s, and land on a
    // known point of a clip.
    void run(int frames, float seconds = clipPlayerFrame) {
        for (int i = 0; i < frames; ++i) engine.step(seconds);
    }
};

TEST_F(Player, PosesTheJointsAfterTheFramesPerFrameCalls) {
    auto& watcher = enemy.addComponent<ArmWatcher>();
    watcher.arm = &arm;
    player.play("swing");
    run(1, 0.25f);
    EXPECT_NEAR(Quat::angle(arm.transform().localRotation(), Quat::euler(40, 0, 0)), 0, 0.05f);
    EXPECT_NEAR(Quat::angle(watcher.seen, Quat::identity()), 0, 0.05f) << "per-frame code ran before the pose";
    run(1, 0.25f);
    EXPECT_NEAR(Quat::angle(arm.transform().localRotation(), Quat::euler(80, 0, 0)), 0, 0.05f);
    EXPECT_TRUE(player.isPlaying("swing"));
    EXPECT_EQ(player.currentClip(), "swing");
}

TEST_F(Player, EventsGoUpTheObjectAsNamedMessages) {
    player.play("swing");
    // The loop passes its quarter at 0.25, 1.25 and 2.25 s, and each pass must send the message
    // once.
    run(150);  // 2.5 s: three quarters
    EXPECT_EQ(brain.heard, (std::vector<std::string>{"swing@0.250000", "swing@0.250000", "swing@0.250000"}));
}

TEST_F(Player, AHandlerMayChangeTheClipWhileTheEventIsDelivered) {
    brain.swingWhenReached = true;
    player.play("reach");
    // 40 frames are about 0.67 s: enough for "reach" to send its event and for the 0.1 s fade
    // begun by the handler to end, which takes "reach" out of the mix.
    run(40);
    EXPECT_EQ(brain.reaches, 1);
    EXPECT_EQ(player.currentClip(), "swing");
    EXPECT_FALSE(player.isPlaying("reach"));
}

TEST_F(Player, AHeldPoseIsLeftAloneUntilTheNextClip) {
    player.play("reach");
    run(40);
    EXPECT_NEAR(arm.transform().localPosition().z, 2, 1e-5f);
    // A body at rest may be moved by others (knocked, copied onto): the finished clip does not fight it.
    arm.transform().setLocalPosition({0, 0, -1});
    run(5);
    EXPECT_NEAR(arm.transform().localPosition().z, -1, 1e-5f);
    player.play("reach");
    run(1);
    // The arm was put at -1 by hand, so a value near 0 or above can only come from the clip posing
    // it again.
    EXPECT_GT(arm.transform().localPosition().z, -0.01f) << "playing again poses again";
}

TEST_F(Player, TheTimeScaleAndTheSpeedSlowThePose) {
    player.play("swing");
    engine.time().setTimeScale(0.5f);
    // 0.25 s at half time scale moves the clip on by 0.125 s, a quarter of the way to its 80
    // degrees at 0.5 s, hence 20.
    run(1, 0.25f);
    EXPECT_NEAR(Quat::angle(arm.transform().localRotation(), Quat::euler(20, 0, 0)), 0, 0.05f);
    engine.time().setTimeScale(1);
    // With speed 0 the clip stays where it is, so ten more frames must leave the arm at the same
    // 20 degrees.
    player.speed = 0;
    run(10);
    EXPECT_NEAR(Quat::angle(arm.transform().localRotation(), Quat::euler(20, 0, 0)), 0, 0.05f);
}

TEST_F(Player, ACopiedCharacterPosesItsOwnJoints) {
    player.play("swing");
    run(1, 0.1f);
    GameObject& copy = engine.instantiate(enemy, Vec3{3, 0, 0}, Quat::identity());
    // With the original gone before the next step, a copy that still held the original's joints
    // could not pass.
    engine.destroy(enemy);
    run(1, 0.2f);
    // Searched for from the copy downwards, so the arm found is surely the copy's own.
    GameObject* copiedArm = copy.child(0).findChild("hips")->findChild("arm");
    ASSERT_NE(copiedArm, nullptr);
    // The copy carried on from 0.1 s: now 0.3 s into the swing.
    EXPECT_NEAR(Quat::angle(copiedArm->transform().localRotation(), Quat::euler(48, 0, 0)), 0, 0.05f);
    // Only the second step, from 0.1 to 0.3 s, crosses the event at 0.25 s, so one message is
    // expected.
    EXPECT_EQ(copy.getComponent<EnemyBrain>()->heard.size(), 1u) << "its events reach its own root";
}

TEST_F(Player, AClipItDoesNotHaveIsReportedAndIgnored) {
    engine::LogCapture log;
    player.play("swing");
    EXPECT_FALSE(player.crossFade("dance"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "dance"));
    EXPECT_EQ(player.currentClip(), "swing");
}

TEST_F(Player, PlaysItsStartingClipOnItsFirstFrame) {
    GameObject& other = engine::FigureBuilder::build(engine.activeScene(), engine::testing::tinyFigure(), "Other");
    auto& second = other.addComponent<ClipPlayer>();
    second.setClips(engine::testing::tinyClips());
    // Set before the first step, because the starting clip is played on the player's first frame
    // with no call to play.
    second.playOnStart = "nod";
    run(1);
    EXPECT_TRUE(second.isPlaying("nod"));
    EXPECT_NEAR(Quat::angle(other.findChild("hips")->findChild("head")->transform().localRotation(),
                            Quat::euler(20, 0, 0)),
                0, 0.05f);
}

TEST_F(Player, JointsItsFigureLacksAreReportedOnceAndSkipped) {
    engine::LogCapture log;
    engine.destroy(*engine.activeScene().find("head"));
    run(1);
    player.play("nod");
    // Several frames of the same clip, so a warning given per frame would push the count above
    // one.
    run(3);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "head"));
}

} // namespace
