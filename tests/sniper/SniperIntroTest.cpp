/*
 * Plays the way into a level twice over: the conversation, skip or play, and parachute descent of
 * the gameplay scene, then the typed objective that reveals the player's rig. Both fixtures wire
 * their objects while inactive and activate them last, since that is when the scripts start.
 * Frames last a millisecond, so a check can sit right beside the moment something is due. The
 * typing follows game time, while the descent advances by a fixed step per frame, and the tests
 * rely on that difference.
 */
#include "missions/messageRowSetterScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sniper/DialogCreatorObjSecript.h"
#include "sniper/GameSceneManager.h"
#include "sniper/Level1ManagerScript.h"
#include "sniper/animResponserScriptPlayer.h"
#include "sniper/gameLevelManagerScript.h"
#include "sniper/movetoApointScript.h"
#include "store/GameConstants.h"
#include "store/StoreFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::testing {
namespace {

using engine::GameObject;
using engine::Ref;

// The gameplay scene's intro: level text, skip and play buttons, seven conversations, the
// writer with its row templates, the parachute over two levels' drop and landing points, the
// aeroplane and a level manager with one sniper and one assault level.
class SniperIntro : public StoreTest {
protected:
    static constexpr float frame = 0.001f;
    // Long enough for the typing to be caught halfway by the tests that skip or pause.
    const std::string line25 = std::string(25, 'x');

    engine::Engine engine;
    Ref<GameSceneManager> intro;
    Ref<DialogCreatorObjSecript> writer;
    Ref<GameObject> content;
    Ref<GameObject> skip;
    Ref<GameObject> play;
    Ref<GameObject> parachute;
    Ref<GameObject> plane;
    Ref<engine::Text> levelText;
    Ref<GameObject> sniperLevel;
    Ref<GameObject> assaultLevel;
    double startedAt = 0;

    // Builds a complete intro and starts it. The mode and level are stored first, because the
    // intro chooses its conversation, scenery and drop point by them. A further call in the same
    // test repoints the handles at the new intro and leaves the old one in the scene.
    void begin(int mode, int level, float dropHeight = 100) {
        GameConstants::modeSelected = mode;
        GameConstants::levelSelected = level;
        GameConstants::setSniperLevelSelected(level);
        GameConstants::setAssaultLevelSelected(level);
        GameObject& root = engine.createObject("Intro");
        root.setActive(false);
        auto& m = root.addComponent<GameSceneManager>();
        m.LevelText = levelText = &engine.createObject("LevelText", &root).addComponent<engine::Text>();
        m.SkipButton = skip = &engine.createObject("Skip", &root);
        m.PlayButton = play = &engine.createObject("Play", &root);
        m.AeroPlane = plane = &engine.createObject("AeroPlane", &root);
        GameObject& p = engine.createObject("Parachute", &root);
        // The parachute waits inactive; the tests take its activation as the sign that the descent
        // has begun.
        p.setActive(false);
        p.addComponent<movetoApointScript>();
        m.parashoot = parachute = &p;
        for (int i = 0; i < 2; ++i) {
            GameObject& drop = engine.createObject("Drop", &root);
            // Each level's points lie at a z equal to its index, so a position reveals which
            // level's drop point was used.
            drop.transform().setPosition({0, dropHeight, static_cast<float>(i)});
            GameObject& goal = engine.createObject("Landing", &root);
            goal.transform().setPosition({0, 0, static_cast<float>(i)});
            m.gameSpawners.emplace_back(&drop);
            m.gameGoals.emplace_back(&goal);
            GameObject& look = engine.createObject("Scenery", &root);
            look.setActive(false);
            m.LevelGameObjects.emplace_back(&look);
        }
        for (int i = 0; i < 8; ++i) {
            // Entry i opens with "Speaker i", so the name in the first row tells which
            // conversation was chosen.
            m.MC1.push_back({{{line25, "Speaker " + std::to_string(i), 1}, {line25, "Pilot", 0}}});
        }
        m.DCOS = writer = &makeWriter(root);
        m.GLMS = &makeManager(root);
        intro = &m;
        // Comes last, after every reference is set. The clock for runTo() is read right after it.
        root.setActive(true);
        startedAt = engine.time().time();
    }
    // Seconds count from the start of the intro and not from the previous call: runTo(2.001) after
    // runTo(1.99) adds 11 frames. Under a time scale of zero this loop would never end.
    void runTo(double seconds) {
        while (engine.time().time() - startedAt < seconds - frame / 2) {
            engine.step(frame);
        }
    }
    // Joins the text of all rows in order, including one that is still being typed, so two equal
    // results mean that nothing was written in between.
    std::string typedSoFar() const {
        std::string all;
        for (const auto& row : content->children()) {
            all += row->getComponent<messageRowSetterScript>()->GetMessageText().text;
        }
        return all;
    }
    std::string firstSpeaker() const {
        return content->child(0).getComponent<messageRowSetterScript>()->GetNameText().text;
    }

private:
    GameObject& makeRow(GameObject& root) {
        GameObject& t = engine.createObject("Row", &root);
        auto& setter = t.addComponent<messageRowSetterScript>();
        setter.Name = &engine.createObject("Name", &t).addComponent<engine::Text>();
        setter.Message = &engine.createObject("Message", &t).addComponent<engine::Text>();
        setter.Character = &engine.createObject("Character", &t).addComponent<engine::Image>();
        // The templates stay hidden and outside the content object, so the rows counted there are
        // just those the writer has added.
        t.setActive(false);
        return t;
    }
    DialogCreatorObjSecript& makeWriter(GameObject& root) {
        auto& d = engine.createObject("Dialog", &root).addComponent<DialogCreatorObjSecript>();
        d.RightMessageObj = &makeRow(root);
        d.LeftMessageObj = &makeRow(root);
        d.contentToSetTo = content = &engine.createObject("Content", &root);
        return d;
    }
    gameLevelManagerScript& makeManager(GameObject& root) {
        auto& g = engine.createObject("LevelManager", &root).addComponent<gameLevelManagerScript>();
        for (auto* list : {&g.leveObjSniper, &g.leveObjAssault}) {
            for (int i = 0; i < 2; ++i) {
                GameObject& level = engine.createObject("Level", &root);
                level.setActive(false);
                list->emplace_back(&level);
            }
        }
        // Two levels per mode exist, but just these are watched: the landing tests play sniper
        // level 1 and assault level 0.
        sniperLevel = g.leveObjSniper[1];
        assaultLevel = g.leveObjAssault[0];
        return g;
    }
};

TEST_F(SniperIntro, TheConversationOfALevelDependsOnItsMode) {
    struct Case {
        int mode;
        int level;
        int entry;
    };
    // Sniper levels take the entry of their own index and assault levels start at 6, so assault
    // level 1 uses 6 + 1 = 7.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 6}, Case{0, 1, 1}, Case{1, 1, 7}}) {
        SCOPED_TRACE(c.entry);
        begin(c.mode, c.level);
        runTo(8.01);
        ASSERT_GE(content->childCount(), 1u);
        EXPECT_EQ(firstSpeaker(), "Speaker " + std::to_string(c.entry));
        EXPECT_EQ(levelText->text, "LEVEL " + std::to_string(c.level + 1));
        EXPECT_TRUE(intro->LevelGameObjects[static_cast<std::size_t>(c.level)]->activeSelf());
        EXPECT_FALSE(intro->LevelGameObjects[static_cast<std::size_t>(1 - c.level)]->activeSelf());
        // Stops this case's intro before the next begins, as both share one engine.
        intro->gameObject().setActive(false);
    }
}

TEST_F(SniperIntro, SkipIsOfferedAfterTwoSecondsAndPlayTenSecondsAfterTheConversationStarts) {
    begin(0, 0);
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_FALSE(play->activeSelf());
    runTo(1.99);
    EXPECT_FALSE(skip->activeSelf());
    runTo(2.001);
    EXPECT_TRUE(skip->activeSelf());
    // The conversation starts at 6 seconds, which puts the play button at 16. Both lines must be
    // fully typed before then.
    runTo(6 + 9.99);
    EXPECT_FALSE(play->activeSelf());
    EXPECT_EQ(typedSoFar(), line25 + line25);
    runTo(6 + 10.001);
    EXPECT_TRUE(play->activeSelf());
    EXPECT_FALSE(skip->activeSelf());
    // Play closes the dialogue but starts no descent. That waits for the message sent below, which
    // the responder passes on to the intro.
    intro->PlayButtonEvent();
    EXPECT_FALSE(writer->gameObject().activeSelf());
    EXPECT_FALSE(play->activeSelf());
    // The jump cut-scene's last frame hands over to the descent.
    auto& responder = engine.createObject("Jumper").addComponent<animResponserScriptPlayer>();
    responder.GSM = intro;
    responder.gameObject().sendMessage(animResponserScriptPlayer::finishEvent);
    EXPECT_TRUE(parachute->activeSelf());
    EXPECT_FALSE(plane->activeSelf());
}

TEST_F(SniperIntro, SkipDuringTheTypingStopsItAndDropsAtOnce) {
    begin(0, 1);
    runTo(8.5);
    intro->SkipButtonEvent();
    const std::string typed = typedSoFar();
    EXPECT_FALSE(writer->gameObject().activeSelf());
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_TRUE(parachute->activeSelf());
    EXPECT_FALSE(plane->activeSelf());
    engine.step(frame);
    EXPECT_FLOAT_EQ(parachute->transform().position().z, 1) << "level 1's drop point";
    // Well past the 16 seconds at which the play button would have come, so a sequence that
    // survived the skip would be noticed.
    runTo(20);
    EXPECT_EQ(typedSoFar(), typed);
    EXPECT_FALSE(play->activeSelf());
}

TEST_F(SniperIntro, TheParachuteGlidesHalfAUnitAFrameUntilThirtyUnitsFromTheLanding) {
    begin(0, 1);
    intro->SkipButtonEvent();
    engine.step(frame);
    EXPECT_FLOAT_EQ(parachute->transform().position().y, 99.5f) << "from the drop point, a step on its first frame";
    // With the frame above this makes 140 steps of half a unit, 70 in all, from 100 down to 30.
    for (int f = 0; f < 139; ++f) {
        engine.step(frame);
    }
    EXPECT_NEAR(parachute->transform().position().y, 30, 1e-3);
    EXPECT_FALSE(sniperLevel->activeSelf()) << "the frame that reached 30 units still moved";
    // The distance is tested before moving, so the level starts one frame after 30 units are
    // reached.
    engine.step(frame);
    EXPECT_TRUE(sniperLevel->activeSelf());
    EXPECT_FALSE(parachute->activeSelf());
}

TEST_F(SniperIntro, ALandingAlreadyWithinThirtyUnitsStartsTheLevelOnTheFirstFrame) {
    // The drop height of 20 is already inside the 30 units, so the first frame hands over to the
    // level without any glide.
    begin(1, 0, 20);
    intro->SkipButtonEvent();
    engine.step(frame);
    EXPECT_TRUE(assaultLevel->activeSelf());
    EXPECT_FALSE(parachute->activeSelf());
}

TEST_F(SniperIntro, PauseFreezesTheTypingButNotTheDescent) {
    begin(0, 1);
    runTo(7);
    engine.time().setTimeScale(0);
    const std::string typed = typedSoFar();
    // Frames are counted here because game time stands still. At normal speed these 2000 would
    // lead from 7 to 9 seconds, when typing is under way.
    for (int f = 0; f < 2000; ++f) {
        engine.step(frame);
    }
    EXPECT_EQ(typedSoFar(), typed);
    intro->SkipButtonEvent();
    engine.step(frame);
    const float y = parachute->transform().position().y;
    for (int f = 0; f < 10; ++f) {
        engine.step(frame);
    }
    // Ten frames of half a unit make 5, although the time scale is still zero.
    EXPECT_NEAR(parachute->transform().position().y, y - 5, 1e-3);
    engine.time().setTimeScale(1);
}

// The objective's opening on its own: a text to type into, a hidden rig, and the extra camera that
// gives way to it.
class ObjectiveOpener : public StoreTest {
protected:
    static constexpr float frame = 0.001f;
    engine::Engine engine;
    Ref<Level1ManagerScript> opener;
    Ref<engine::Text> text;
    Ref<GameObject> rig;
    Ref<GameObject> extraCamera;

    void begin(std::string objective) {
        GameObject& o = engine.createObject("Opener");
        o.setActive(false);
        auto& l = o.addComponent<Level1ManagerScript>();
        l.ObjectiveTextString = std::move(objective);
        l.ObjectiveText = text = &engine.createObject("Objective").addComponent<engine::Text>();
        l.ObjectiveMenu = &engine.createObject("ObjectiveMenu");
        l.ObjectiveMenu->setActive(false);
        l.playerspawnpoint = rig = &engine.createObject("Rig");
        rig->setActive(false);
        l.extracamera = extraCamera = &engine.createObject("ExtraCamera");
        opener = &l;
        // Activation starts the two-second wait, so the text and the objects have to be set before
        // it.
        o.setActive(true);
    }
    void runFor(double seconds) {
        const double until = engine.time().time() + seconds;
        while (engine.time().time() < until - frame / 2) {
            engine.step(frame);
        }
    }
};

TEST_F(ObjectiveOpener, TypesTheObjectiveThenRevealsTheRig) {
    begin("Hunt");
    EXPECT_TRUE(opener->ObjectiveMenu->activeSelf());
    // The first letter is due at 2.09 seconds, between this check and the next. The three others
    // follow 0.09 apart, so "Hunt" is complete at 2.36, just before the last check at 2.361.
    runFor(2.089);
    EXPECT_EQ(text->text, "");
    runFor(0.002);
    EXPECT_EQ(text->text, "H");
    runFor(0.27);
    EXPECT_EQ(text->text, "Hunt");
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_FALSE(extraCamera->activeSelf());
    EXPECT_TRUE(opener->ObjectiveMenu->activeSelf()) << "the panel stays open";
    EXPECT_EQ(opener->player.get(), rig.get());
}

TEST_F(ObjectiveOpener, AnEmptyObjectiveStartsTwoSecondsIn) {
    // With no letters to type, just the two-second wait remains before the rig appears.
    begin("");
    runFor(1.99);
    EXPECT_FALSE(rig->activeSelf());
    runFor(0.02);
    EXPECT_TRUE(rig->activeSelf());
}

TEST_F(ObjectiveOpener, SkipEndsTheTypingAtTheNextCharacter) {
    begin("Hunt the gorillas");
    // At 2.1 seconds the first letter stands and the second is due at 2.18. The skip is noticed at
    // that point, so by 2.2 the rig is out and no letter has been added.
    runFor(2.1);
    opener->SkipEverything();
    runFor(0.1);
    EXPECT_EQ(text->text, "H");
    EXPECT_TRUE(rig->activeSelf());
}

} // namespace
} // namespace vantrel::testing
