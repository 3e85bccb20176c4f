/*
 * Tests the shipped soldier and gorilla files in play, then the errors the reader gives for bad
 * input. The play tests load an asset, build its figure under a root object with a message
 * counter, put a clip player or an animator on the figure, and step the engine before checking
 * states, transforms and messages. The table of broken files starts from the soldier's parsed
 * JSON, and each row puts in one fault and names the error expected for it. The last test covers
 * text that does not parse and a path that cannot be read.
 */
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/CharacterAssetReader.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/FigureBuilder.h"
#include "platform/app/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"

#include "content/BrokenFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using engine::CharacterAsset;
using engine::CharacterAssetReader;
using engine::ContentError;
using engine::GameObject;

namespace {

constexpr float characterFileFrame = 1.0f / 60.0f;
const std::string soldierFile = "anim/humanoid.json";
const std::string gorillaFile = "anim/gorilla.json";

// Errors are not caught here: if a shipped file stops loading, the ContentError leaves the calling
// test and fails it.
CharacterAsset shipped(const std::string& name) { return CharacterAssetReader::load(engine::ContentFolder::file(name)); }

// Counts what the clips tell the character's root.
class Listener : public engine::Behaviour {
public:
    // These strings must match the messages written in the clips' events. A renamed message still
    // compiles and shows up only as a count that stays at zero.
    static void declareMessages(engine::Messages<Listener>& m) {
        m.on("DeathEnded", &Listener::deathEnded);
        m.on("JumpEnded", &Listener::jumpEnded);
    }
    void deathEnded() { ++deaths; }
    // Keeps the clip's name rather than a count, so a test can tell which clip sent the message as
    // well as how often it came.
    void jumpEnded(const engine::AnimationEvent& e) { jumps.push_back(e.clip); }
    int deaths = 0;
    std::vector<std::string> jumps;
};

// Members are initialised in the order they are declared, so the order here matters: the engine
// must exist before it creates the root, and the root before the listener is added to it.
struct Character {
    engine::Engine engine;
    GameObject& root = engine.createObject("Enemy");
    Listener& listener = root.addComponent<Listener>();
    GameObject* figure = nullptr;

    explicit Character(const CharacterAsset& asset) {
        // The figure is built as a child of the root, which is how events sent by its clips climb
        // to the listener there.
        figure = &engine::FigureBuilder::build(engine.activeScene(), asset.figure, "Figure", &root);
    }
    void run(float seconds) {
        // Runs whole frames until the sum of their lengths reaches the time asked for, so the run
        // can overshoot by up to a frame: 0.5 s is 30 frames, or 31 if float rounding leaves the
        // sum just short.
        for (float t = 0; t < seconds; t += characterFileFrame) engine.step(characterFileFrame);
    }
};

TEST(ShippedCharacters, CarryTheClipsTheGameAsksFor) {
    const CharacterAsset soldier = shipped(soldierFile);
    // Names are matched exactly, and the two files follow different styles of case and spacing.
    // EXPECT rather than ASSERT lets one run list every missing clip.
    for (const char* name : {"idle", "walk", "run", "aim", "fire", "death_body", "death_head", "cover"}) {
        EXPECT_GE(soldier.clips->find(name), 0) << name;
    }
    const CharacterAsset gorilla = shipped(gorillaFile);
    for (const char* name : {"Run", "Idle", "Attack Boxing", "Death Back", "Death Body", "Death Head", "Jump"}) {
        EXPECT_GE(gorilla.clips->find(name), 0) << name;
    }
    // Counts clips by the start of their name. The separator is part of the prefix, so a clip
    // called plain "hit" would not count towards "hit_".
    const auto hits = [](const CharacterAsset& a, const std::string& prefix) {
        int n = 0;
        for (int i = 0; i < a.clips->clipCount(); ++i) n += a.clips->clip(i).name().starts_with(prefix) ? 1 : 0;
        return n;
    };
    EXPECT_GE(hits(soldier, "hit_"), 2);
    EXPECT_GE(hits(gorilla, "Hit "), 4);
    const engine::AnimationClip& jump = gorilla.clips->clip(gorilla.clips->find("Jump"));
    ASSERT_FALSE(jump.loop());
    // Must stop the test when it fails, since back() on an empty list is undefined behaviour.
    ASSERT_FALSE(jump.events().empty());
    // A clip keeps its events sorted by time, so back() is the latest one.
    EXPECT_FLOAT_EQ(jump.events().back().time, jump.length()) << "the cut-scene calls its event on its last frame";
}

// Every clip of both files plays on its own figure: every joint it moves is there, and the
// pose it reaches is a real rotation (no NaN from a bad key).
TEST(ShippedCharacters, EveryClipPlaysOnItsFigure) {
    for (const std::string& file : {soldierFile, gorillaFile}) {
        const CharacterAsset asset = shipped(file);
        for (int c = 0; c < asset.clips->clipCount(); ++c) {
            // A new character for each clip, so no pose or fade left by the clip before can hide a
            // fault in this one.
            Character who(asset);
            auto& player = who.figure->addComponent<engine::ClipPlayer>();
            player.setClips(asset.clips);
            // Capture starts before play because a clip that moves a joint its figure lacks is
            // reported as a warning in the log, not as an error. An empty log is therefore the
            // proof that every joint was found.
            engine::LogCapture log;
            player.play(asset.clips->clip(c).name());
            // Half the length looks at the pose in the middle of the clip instead of the one held
            // at its end.
            who.run(asset.clips->clip(c).length() / 2);
            EXPECT_TRUE(log.lines().empty()) << file << ": " << asset.clips->clip(c).name();
            const engine::Quat q = who.figure->child(0).transform().localRotation();
            // The dot product of a quaternion with itself is its squared length, 1 for a rotation.
            // A NaN fails too, because no comparison with NaN is true.
            EXPECT_NEAR(q.dot(q), 1.0f, 1e-4f) << file << ": " << asset.clips->clip(c).name();
        }
    }
}

TEST(ShippedCharacters, ASoldierShotInTheHeadFallsAndSaysSoOnce) {
    const CharacterAsset asset = shipped(soldierFile);
    Character who(asset);
    auto& animator = who.figure->addComponent<engine::Animator>();
    animator.setController(asset.machine("soldier"));
    // A boolean stays set until it is changed. It is set once here, so after the shot the machine
    // has to find its own way back to "aim" with no further input.
    animator.setBool("aiming", true);
    who.run(0.5f);
    EXPECT_EQ(animator.currentState(), "aim");
    animator.setTrigger("fire");
    // Short enough to catch the machine while the shot is still playing; the half second that
    // follows lets it finish.
    who.run(0.1f);
    EXPECT_EQ(animator.currentState(), "fire");
    who.run(0.5f);
    EXPECT_EQ(animator.currentState(), "aim") << "back to aiming once the shot is over";
    animator.setBool("dead", true);
    animator.setTrigger("dieHead");
    // The hit is raised in the same frame as the death, so both are waiting when the machine next
    // steps. The death must win, and the hit must not pull the soldier out of it later.
    animator.setTrigger("hitFront");
    who.run(3);
    EXPECT_EQ(animator.currentState(), "death_head");
    // The run goes on for 3 s so that an event repeated while the last pose is held would be
    // counted as well.
    EXPECT_EQ(who.listener.deaths, 1);
    EXPECT_LT(who.figure->child(0).transform().localPosition().y, 0.4f) << "the hips lie on the floor";
}

TEST(ShippedCharacters, TheGorillasJumpEndsWithItsEventAndItStandsAgain) {
    const CharacterAsset asset = shipped(gorillaFile);
    Character who(asset);
    auto& animator = who.figure->addComponent<engine::Animator>();
    animator.setController(asset.machine("gorilla"));
    animator.setTrigger("jump");
    who.run(3.5f);
    // Comparing the whole list checks three things at once: the message came, it came from "Jump",
    // and it came only once.
    EXPECT_EQ(who.listener.jumps, std::vector<std::string>{"Jump"});
    EXPECT_EQ(animator.currentState(), "Idle");
}

// A broken copy of the shipped soldier and the error it must give.
using contenttest::Broken;

// Needs no members of its own: it gives the suite its name and the type of its rows.
class BrokenCharacterFile : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenCharacterFile, NamesTheFileTheFieldAndTheValue) {
    // The text is parsed here, not by the reader, so that a row's fault can be put into the JSON
    // before the reader sees it.
    const nlohmann::json soldier =
        nlohmann::json::parse(engine::ContentFile::readText(engine::ContentFolder::file(soldierFile)));
    contenttest::expectRefused(GetParam(), soldier, "humanoid.json", CharacterAssetReader::parse);
}

using J = nlohmann::json;

// Each row gives a test name, the path of the value to change, its new value (nullopt takes the
// field out), then the field, the value and a piece of the wording the error must show. Paths use
// slashes and errors use dots and brackets, both counting from 0:
// "/clips/walk/rotations/leftUpperLeg/1/0" is reported as
// "clips.walk.rotations.leftUpperLeg[1][0]". The rows lean on what the soldier file holds, such as
// a fourth key for leftUpperLeg and a first transition from "any" to "death_head", so editing that
// file can mean editing rows here.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenCharacterFile,
    ::testing::Values(
        Broken{"no clips", "/clips", std::nullopt, "clips", "(missing)", "is required"},
        Broken{"a typo in a clip", "/clips/walk/lenght", J(1), "clips.walk.lenght", "1", "not a field"},
        Broken{"a clip of no length", "/clips/walk/length", J(0), "clips.walk.length", "0", "from 0.01"},
        Broken{"keys out of order", "/clips/walk/rotations/leftUpperLeg/1/0", J(0),
               "clips.walk.rotations.leftUpperLeg[1][0]", "0", "after the key before it"},
        Broken{"a key after the clip's end", "/clips/walk/rotations/leftUpperLeg/3/0", J(5),
               "clips.walk.rotations.leftUpperLeg[3][0]", "5", "from 0 to 1"},
        Broken{"a key of three numbers", "/clips/walk/rotations/leftUpperLeg/0", J::array({0, 1, 2}),
               "clips.walk.rotations.leftUpperLeg[0]", "a list of 3 entries", "4 to 5"},
        Broken{"a quaternion that is not a rotation", "/clips/walk/rotations/leftUpperLeg/0", J::array({0, 0, 0, 0, 0.2}),
               "clips.walk.rotations.leftUpperLeg[0]", "[0,0,0,0,0.2]", "length of 1"},
        Broken{"a joint the figure lacks", "/clips/walk/rotations/leftThigh", J::array({J::array({0, 1, 2, 3})}),
               "clips.walk.rotations.leftThigh", "\"leftThigh\"", "names no joint"},
        Broken{"a position key with a rotation", "/clips/walk/positions/hips/0", J::array({0, 0, 1, 0, 1}),
               "clips.walk.positions.hips[0]", "a list of 5 entries", "exactly 4"},
        Broken{"an event after the end", "/clips/death_body/events/0/time", J(2), "clips.death_body.events[0].time",
               "2", "from 0 to 1.6"},
        Broken{"an event without a message", "/clips/death_body/events/0/message", J(""),
               "clips.death_body.events[0].message", "\"\"", "empty"},
        Broken{"a parent that is not a joint", "/figure/joints/1/parent", J("pelvis"), "figure.joints[1].parent",
               "\"pelvis\"", "names no joint listed before"},
        Broken{"a second root", "/figure/joints/1/parent", J(""), "figure.joints[1].parent", "\"\"", "only the first joint"},
        Broken{"a joint named twice", "/figure/joints/2/name", J("hips"), "figure.joints[2].name", "\"hips\"", "twice"},
        Broken{"a shape the renderer lacks", "/figure/joints/0/parts/0/shape", J("cone"),
               "figure.joints[0].parts[0].shape", "\"cone\"", "one of"},
        Broken{"a flat part", "/figure/joints/0/parts/0/size", J::array({0, 1, 1}), "figure.joints[0].parts[0].size",
               "[0,1,1]", "above 0"},
        Broken{"a colour not in the palette", "/figure/joints/0/parts/0/color", J("pink"),
               "figure.joints[0].parts[0].color", "\"pink\"", "no colour of the palette"},
        Broken{"a palette colour too bright", "/figure/palette/skin", J::array({1.5, 0, 0}), "figure.palette.skin",
               "[1.5,0,0]", "colour channel"},
        Broken{"a part with a joint's name", "/figure/joints/0/parts/0/name", J("spine"), "figure.joints[0].parts[0].name",
               "\"spine\"", "the name of a joint"},
        Broken{"a state playing no clip", "/machines/soldier/states/idle/clip", J("sleep"),
               "machines.soldier.states.idle.clip", "\"sleep\"", "names no clip"},
        Broken{"a state called any", "/machines/soldier/states/any", J({{"clip", "idle"}, {"speed", 1}}),
               "machines.soldier.states.any", "\"any\"", "every state"},
        Broken{"a start that is no state", "/machines/soldier/start", J("nap"), "machines.soldier.start", "\"nap\"",
               "names no state"},
        Broken{"a transition to nowhere", "/machines/soldier/transitions/0/to", J("heaven"),
               "machines.soldier.transitions[0].to", "\"heaven\"", "names no state"},
        Broken{"a condition on nothing", "/machines/soldier/transitions/0/when/0", J("explode"),
               "machines.soldier.transitions[0].when[0]", "\"explode\"", "no trigger or boolean"},
        Broken{"a negated trigger", "/machines/soldier/transitions/0/when/0", J("!dieHead"),
               "machines.soldier.transitions[0].when[0]", "\"!dieHead\"", "cannot be negated"},
        Broken{"a transition with nothing to wait for", "/machines/soldier/transitions/0/when", J::array(),
               "machines.soldier.transitions[0]",
               R"({"afterEnd":false,"fade":0.1,"from":"any","to":"death_head","when":[]})", "needs a condition"},
        Broken{"a trigger declared twice", "/machines/soldier/triggers/1", J("fire"), "machines.soldier.triggers[1]",
               "\"fire\"", "twice"}),
    contenttest::brokenName);

TEST(CharacterFileText, TextThatIsNotJsonOrAFileThatIsNotThereIsNamed) {
    try {
        // The text stops inside an open list, so the parser itself must fail. The second argument
        // is only the name the error reports; no such file is opened.
        CharacterAssetReader::parse("{ \"figure\": [", "broken.json");
        // Reached only when nothing was thrown; without it a reader that accepted the text would
        // pass.
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "broken.json");
        // Only a piece of the text is compared, as the rest is the JSON library's own wording and
        // position.
        EXPECT_NE(e.problem().find("parse error"), std::string::npos) << e.what();
    }
    try {
        CharacterAssetReader::load("/nonexistent/anim/gorilla.json");
        FAIL();
    } catch (const ContentError& e) {
        // load reports the path just as it was given, folder included.
        EXPECT_EQ(e.file(), "/nonexistent/anim/gorilla.json");
        EXPECT_EQ(e.problem(), "cannot be read");
    }
}

} // namespace
