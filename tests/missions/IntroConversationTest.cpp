/*
 * Plays a chapter's intro conversation on a simulated clock and checks when rows appear, which
 * side they take, how their text is typed and when the intro objects go away. A test fills
 * `lines`, calls load(), and then moves to absolute moments with runTo(). build() reads `lines`
 * while the scene loads, so they must be set first. The expected times follow one pattern: 3 s
 * before the first row, 0.08 s per letter, 2 s after a line, and 1 s from the end of the
 * conversation to the clean-up.
 */
#include "missions/Vantrel_DialogCreatorObjScript.h"
#include "missions/Vantrel_GameSceneManagerScript.h"
#include "missions/messageRowSetterScript.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store/StoreFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

using engine::GameObject;
using engine::Ref;

// A chapter scene's intro: the conversation starter, the typist with its two row templates and
// the chat panel's content, and two timelines.
class IntroConversation : public StoreTest {
protected:
    // 1 ms frames land every wait of the conversation on its exact moment.
    static constexpr float frame = 0.001f;
    static constexpr const char* leftPicture = "speaker-left";
    static constexpr const char* rightPicture = "speaker-right";

    engine::Engine engine;
    std::vector<MessageClass> lines;
    // These Refs are filled by build() and turn false when their object is destroyed, so a test
    // can ask whether the starter and typist still exist.
    Ref<Vantrel_GameSceneManagerScript> starter;
    Ref<Vantrel_DialogCreatorObjScript> typist;
    Ref<GameObject> content;
    Ref<engine::AudioSource> audio;
    std::vector<Ref<engine::TimelinePlayer>> timelines;
    double loadedAt = 0;

    void SetUp() override {
        StoreTest::SetUp();
        // The builder runs again on every load of "intro", giving a test that loads repeatedly
        // fresh objects each time.
        engine.scenes().addScene("intro", [this](engine::Scene& s) { build(s); });
    }
    void TearDown() override {
        engine.scenes().unloadAll();
        StoreTest::TearDown();
    }

    void load() {
        // build() appends to this list, so without clearing it a second load would leave the
        // previous scene's timelines at the front.
        timelines.clear();
        engine.scenes().loadScene("intro");
        // The scene is loaded during this frame, so the clock for runTo() starts after it.
        engine.step(frame);
        loadedAt = engine.time().time();
    }

    // Steps until `seconds` have passed since the scene loaded.
    void runTo(double seconds) {
        // Half a frame of tolerance absorbs rounding in the summed time: runTo(3.0) stops on the
        // frame nearest 3.0 s instead of taking one more when the sum is a hair short. A moment
        // already passed runs no frames.
        while (engine.time().time() - loadedAt < seconds - frame / 2) {
            engine.step(frame);
        }
    }

    std::size_t rowCount() const { return content->childCount(); }
    // The row must exist and carry the setter script, so tests assert rowCount() before they use
    // it.
    messageRowSetterScript& row(std::size_t i) const { return *content->child(i).getComponent<messageRowSetterScript>(); }
    std::string typed(std::size_t i) const { return row(i).GetMessageText().text; }

private:
    static GameObject& makeTemplate(engine::Scene& s, const char* name) {
        GameObject& t = s.createObject(name);
        auto& setter = t.addComponent<messageRowSetterScript>();
        setter.Name = &s.createObject("Name", &t).addComponent<engine::Text>();
        setter.Message = &s.createObject("Message", &t).addComponent<engine::Text>();
        // Visible filler, so a row that kept its template's text instead of starting empty would
        // fail the typed() checks.
        setter.Message->text = "placeholder";
        setter.Character = &s.createObject("Character", &t).addComponent<engine::Image>();
        t.setActive(false);
        return t;
    }

    void build(engine::Scene& s) {
        GameObject& dialog = s.createObject("Dialog");
        auto& d = dialog.addComponent<Vantrel_DialogCreatorObjScript>();
        audio = &dialog.addComponent<engine::AudioSource>();
        d.RightMessageObj = &makeTemplate(s, "RightRow");
        d.LeftMessageObj = &makeTemplate(s, "LeftRow");
        content = &s.createObject("Content", &s.createObject("ScrollView"));
        d.contentToSetTo = content;
        d.char1 = leftPicture;
        d.char2 = rightPicture;
        d.Message = engine::AudioClip::named("row");
        d.Text = engine::AudioClip::named("key", 0.05f);
        typist = &d;

        auto& m = s.createObject("GameSceneManager").addComponent<Vantrel_GameSceneManagerScript>();
        m.MC1.push_back(MessageClassList{lines});
        // A second conversation that must not be typed; if it followed the first, the row counts
        // and the clean-up times would be off.
        m.MC1.push_back(MessageClassList{{{"never typed", "Other", 1}}});
        m.DCOS = &d;
        for (const char* name : {"Cutscene", "Camera"}) {
            auto& t = s.createObject(name).addComponent<engine::TimelinePlayer>();
            // Kept from starting by itself, so isPlaying() later reflects only what a test or
            // Play() did.
            t.playOnAwake = false;
            m.playableDirectors.push_back(&t);
            timelines.push_back(&t);
        }
        starter = &m;
    }
};

TEST_F(IntroConversation, TwoLinesAreTypedOnTheirSidesAtTheirTimesThenTheIntroIsCleared) {
    lines = {{"Hi", "Rhea", 1}, {"Go", "Joss", 0}};
    load();
    const Ref<GameObject> starterObject = &starter->gameObject();
    const Ref<GameObject> typistObject = &typist->gameObject();

    // Boundaries are checked one frame apart: no row at 2.999 s, and the row with its first letter
    // already typed at 3.0 s.
    runTo(2.999);
    EXPECT_EQ(rowCount(), 0u);
    runTo(3.0);
    ASSERT_EQ(rowCount(), 1u);
    EXPECT_TRUE(content->child(0).activeSelf());
    EXPECT_EQ(row(0).Character->sprite, rightPicture);
    EXPECT_EQ(row(0).GetNameText().text, "Rhea");
    EXPECT_EQ(typed(0), "H");
    runTo(3.079);
    EXPECT_EQ(typed(0), "H");
    runTo(3.08);
    EXPECT_EQ(typed(0), "Hi");

    // "Hi" takes two letter steps, 3.0 + 2 × 0.08 = 3.16 s, and the 2 s pause then puts the second
    // row at 5.16 s. The wait follows the last letter too.
    runTo(5.159);
    EXPECT_EQ(rowCount(), 1u);
    runTo(5.16);
    ASSERT_EQ(rowCount(), 2u);
    EXPECT_EQ(row(1).Character->sprite, leftPicture);
    EXPECT_EQ(row(1).GetNameText().text, "Joss");
    EXPECT_EQ(typed(1), "G");
    runTo(5.24);
    // Two rows and four letters make the six sounds.
    EXPECT_EQ(typed(1), "Go");
    // One row sound per line, one key sound per character.
    EXPECT_EQ(audio->timesStarted(), 6);

    // activatePlayButton runs at 7.32 s; both objects go 1 s after that.
    runTo(8.319);
    EXPECT_TRUE(starterObject);
    EXPECT_TRUE(typistObject);
    runTo(8.32);
    EXPECT_FALSE(starterObject);
    EXPECT_FALSE(typistObject);
    EXPECT_EQ(rowCount(), 2u);
}

TEST_F(IntroConversation, OnlyMessageNumberOnePutsARowOnTheRight) {
    struct Case {
        int messageNumber;
        const char* picture;
        const char* original;
    };
    // 2 and -1 show that the number is compared with one and not treated as a flag or a sign:
    // anything but 1 goes left.
    for (const Case& c : {Case{1, rightPicture, "RightRow"}, Case{0, leftPicture, "LeftRow"},
                          Case{2, leftPicture, "LeftRow"}, Case{-1, leftPicture, "LeftRow"}}) {
        SCOPED_TRACE(c.messageNumber);
        lines = {{"x", "Speaker", c.messageNumber}};
        load();
        runTo(3.0);
        ASSERT_EQ(rowCount(), 1u);
        EXPECT_EQ(row(0).Character->sprite, c.picture);
        // The row's object bears its template's name, which tells which of the two was copied.
        EXPECT_EQ(content->child(0).name(), c.original);
    }
}

TEST_F(IntroConversation, AnEmptyLineLeavesANameOnlyRowAndTheNextFollowsTwoSecondsLater) {
    lines = {{"", "Rhea", 1}, {"Ok", "Joss", 0}};
    load();
    runTo(3.0);
    ASSERT_EQ(rowCount(), 1u);
    EXPECT_EQ(row(0).GetNameText().text, "Rhea");
    EXPECT_EQ(typed(0), "");
    // With no letters there are no letter steps, so the next row is due at 3.0 + 2 = 5.0 s.
    runTo(4.999);
    EXPECT_EQ(rowCount(), 1u);
    runTo(5.0);
    ASSERT_EQ(rowCount(), 2u);
    EXPECT_EQ(typed(1), "O");
}

TEST_F(IntroConversation, AnEmptyConversationClearsTheIntroThreeSecondsInPlusOne) {
    lines = {};
    load();
    const Ref<GameObject> starterObject = &starter->gameObject();
    // With no lines the conversation is over at 3.0 s, and the objects go 1 s later, at 4.0 s.
    runTo(3.999);
    EXPECT_TRUE(starterObject);
    runTo(4.0);
    EXPECT_FALSE(starterObject);
    EXPECT_EQ(rowCount(), 0u);
}

TEST_F(IntroConversation, MultiByteLettersAreTypedWhole) {
    lines = {{"Né", "Rhea", 1}};
    load();
    // "N" appears at 3.0 s and the whole "é" one step later. "é" is two bytes in UTF-8, so typing
    // byte by byte would show half a character here and start a third key sound by 3.16 s.
    runTo(3.08);
    EXPECT_EQ(typed(0), "Né");
    runTo(3.16);
    EXPECT_EQ(audio->timesStarted(), 3);  // the row and two letters, not three bytes
}

TEST_F(IntroConversation, SkippingStopsTypingAtOnceAndKeepsTheStarter) {
    lines = {{"Hello", "Rhea", 1}, {"Bye", "Joss", 0}};
    load();
    runTo(3.0);
    ASSERT_EQ(typed(0), "H");
    starter->SkipButtonEvent();
    EXPECT_FALSE(typist->enabled());
    EXPECT_FALSE(typist->gameObject().activeSelf());

    // Far enough to catch anything left running: unskipped, the second row would come at 3.0 + 5 ×
    // 0.08 + 2 = 5.4 s and the clean-up at 8.64 s.
    runTo(12.0);
    ASSERT_EQ(rowCount(), 1u);
    EXPECT_EQ(typed(0), "H");
    EXPECT_TRUE(starter);
    EXPECT_TRUE(typist);
}

TEST_F(IntroConversation, PlayResumesEveryTimelineStillThere) {
    lines = {{"a", "Rhea", 1}};
    load();
    timelines[0]->play();
    timelines[0]->pause();
    // Leaves an entry in the starter's list whose timeline is gone, between a paused one and a new
    // one. Play() has to pass over it and still reach the entry after it.
    engine.destroy(timelines[1]->gameObject());
    engine.step(frame);
    auto& late = engine.createObject("Late").addComponent<engine::TimelinePlayer>();
    late.playOnAwake = false;
    starter->playableDirectors.push_back(&late);
    engine.step(frame);
    ASSERT_FALSE(timelines[0]->isPlaying());
    ASSERT_FALSE(late.isPlaying());

    starter->Play();
    EXPECT_TRUE(timelines[0]->isPlaying());
    EXPECT_TRUE(late.isPlaying());
}

} // namespace
} // namespace vantrel::testing
