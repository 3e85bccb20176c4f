/*
 * Exercises SoundManager_Script in a running engine: a test loads a scene, calls the script's
 * methods and reads the outcome from the five child audio sources. Both registered scenes use the
 * same builder, so a reload replaces the manager and its sources, and load() points the fixture at
 * the new ones. Going by the checks, source 0 carries music, 2 the effects, 3 the level-end clips
 * and 4 the rain. The static _instance and the listener volume outlive a scene, so the fixture
 * resets them around each test.
 */
#include "frontend/SoundManager_Script.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "store/PrefKeys.h"
#include "store/StoreFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

using engine::AudioClip;
using engine::ClipRef;
using engine::GameObject;
using engine::Ref;

// A scene with a sound manager wired as the scenes wire it: five child sources and a clip for
// every field.
class SoundManager : public StoreTest {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    engine::Engine engine;
    // Read by build() while a scene loads, so a test has to set it before calling load(). It must
    // be at least 1, because load() takes the first manager built.
    int managersInScene = 1;
    Ref<SoundManager_Script> manager;
    // Managers of the latest scene build, in creation order. They are held as Ref because a
    // destroyed manager then tests false, which the test with two managers relies on.
    std::vector<Ref<SoundManager_Script>> built;

    // _instance is static and may still hold a value from an earlier test, so it is cleared before
    // a manager of this test can start.
    void SetUp() override {
        StoreTest::SetUp();
        SoundManager_Script::_instance = nullptr;
        engine.scenes().addScene("menu", [this](engine::Scene& s) { build(s); });
        engine.scenes().addScene("game", [this](engine::Scene& s) { build(s); });
    }
    // The scenes go first, while the store underneath is still up. The listener volume is static
    // too: the slider test leaves it at 0.2, which would carry over into later tests.
    void TearDown() override {
        engine.scenes().unloadAll();
        engine::AudioListener::setVolume(1.0f);
        StoreTest::TearDown();
    }

    // Reads built only after the step, by which time build() has refilled the list and the
    // managers have had their first frame. The checks on the starting music and on the removed
    // duplicate need that frame.
    void load(const char* scene = "menu") {
        engine.scenes().loadScene(scene);
        engine.step(frame);
        manager = built.front();
    }

    engine::AudioSource& source(std::size_t i) const { return manager->source(i); }
    // Sounds started on every child source but `except`.
    int startedElsewhere(std::size_t except) const {
        int n = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            n += i == except ? 0 : source(i).timesStarted();
        }
        return n;
    }

private:
    // The clips and sliders are assigned after the manager component is added, so the starting
    // music, which plays mmSound, has to begin later than addComponent.
    void build(engine::Scene& s) {
        built.clear();
        for (int n = 0; n < managersInScene; ++n) {
            GameObject& o = s.createObject("SoundManager");
            for (int i = 0; i < 5; ++i) {
                s.createObject("Source" + std::to_string(i), &o).addComponent<engine::AudioSource>();
            }
            auto& m = o.addComponent<SoundManager_Script>();
            m.volumeSilder = &s.createObject("Volume").addComponent<engine::Slider>();
            m.musicSilder = &s.createObject("Music").addComponent<engine::Slider>();
            ClipRef* fields[] = {&m.mmSound, &m.buttonClick, &m.levelFail, &m.levelComplete, &m.dingSound,
                                 &m.engineSound, &m.slidingsound, &m.countdown, &m.rainSound, &m.cashCollectSound,
                                 &m.characterSound, &m.startEngine, &m.startRace, &m.missioncomplete};
            int k = 0;
            // The fourteen fields get distinct clips, clip0 for mmSound up to clip13 for
            // missioncomplete, so comparing clips tells which field an operation used.
            for (ClipRef* f : fields) {
                *f = AudioClip::named("clip" + std::to_string(k++), 3.0f);
            }
            m.DeathSounds = {AudioClip::named("death0"), AudioClip::named("death1"), AudioClip::named("death2")};
            built.push_back(&m);
        }
    }
};

// Puts the target source in a known state for each row, runs one operation and checks three
// things: the clip on the source, whether it plays, and that no other source was started.
TEST_F(SoundManager, EveryOperationPlaysItsClipOnItsSource) {
    load();
    SoundManager_Script& m = *manager;
    const ClipRef given = AudioClip::named("given", 3.0f);
    // Placed on the target before each operation. Rows with a null clip expect to find it still
    // there, which shows that the operation did not swap the clip.
    const ClipRef before = AudioClip::named("before", 3.0f);
    enum Prior { Idle, Playing };
    struct Case {
        const char* name;
        std::function<void()> operation;
        std::size_t source;
        ClipRef clip;  // null: the clip already there stays
        Prior prior;
        bool playing;
    };
    // Two rows differ from the pattern: CharacterSelectSoundStop leaves its own clip on the source
    // although it stops it, and playRainMusic_Sound sets the rain clip without starting it.
    const std::vector<Case> cases = {
        {"buttonClickSound", [&] { m.buttonClickSound(); }, 2, m.buttonClick, Idle, true},
        {"dingSoundEffect", [&] { m.dingSoundEffect(); }, 2, m.dingSound, Idle, true},
        {"EngineSoundEffect", [&] { m.EngineSoundEffect(); }, 2, m.engineSound, Idle, true},
        {"CountDownEffect", [&] { m.CountDownEffect(); }, 2, m.countdown, Idle, true},
        {"MissionCompleteEffect", [&] { m.MissionCompleteEffect(); }, 2, m.missioncomplete, Idle, true},
        {"slidingClickSound", [&] { m.slidingClickSound(); }, 2, m.slidingsound, Idle, true},
        {"cashAddupSound", [&] { m.cashAddupSound(); }, 2, m.cashCollectSound, Idle, true},
        {"CharacterSelectSound", [&] { m.CharacterSelectSound(); }, 2, m.characterSound, Idle, true},
        {"CharacterSelectSoundStop", [&] { m.CharacterSelectSoundStop(); }, 2, m.characterSound, Playing, false},
        {"StartEngineSound", [&] { m.StartEngineSound(); }, 2, m.startEngine, Idle, true},
        {"RaceStartSoundEffect", [&] { m.RaceStartSoundEffect(); }, 2, m.startRace, Idle, true},
        {"levelFail_Or_CompleteSound", [&] { m.levelFail_Or_CompleteSound(given); }, 3, given, Idle, true},
        {"Stop_levelFail_Or_CompleteSound", [&] { m.Stop_levelFail_Or_CompleteSound(); }, 3, nullptr, Playing, false},
        {"playMusic_Sound", [&] { m.playMusic_Sound(given); }, 0, given, Idle, true},
        {"stopMusic_Sound", [&] { m.stopMusic_Sound(); }, 0, nullptr, Playing, false},
        {"gp_Sound_Stop", [&] { m.gp_Sound_Stop(); }, 0, nullptr, Playing, false},
        {"gp_Sound_Resume", [&] { m.gp_Sound_Resume(); }, 0, nullptr, Idle, true},
        {"playRainMusic_Sound", [&] { m.playRainMusic_Sound(); }, 4, m.rainSound, Idle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AudioSource& target = source(c.source);
        target.clip = before;
        target.play();
        // Rows share sources and an earlier one may have left this source playing, so an idle
        // start needs the explicit stop. Playing rows keep the play() above.
        if (c.prior == Idle) {
            target.stop();
        }
        // Start counts add up over the whole test, so the check compares before and after instead
        // of expecting zero.
        const int othersBefore = startedElsewhere(c.source);
        c.operation();
        EXPECT_EQ(target.clip, c.clip ? c.clip : before);
        EXPECT_EQ(target.isPlaying(), c.playing);
        EXPECT_EQ(startedElsewhere(c.source), othersBefore);
    }
}

// The volumes are first set to 0.9 and 0.2, values that differ from the expected 0.4 and 1.0, so a
// pass means that the calls wrote them.
TEST_F(SoundManager, MusicPlaysAtItsVolumeAndRainIsPreparedAtFull) {
    load();
    source(0).volume = 0.9f;
    manager->playMusic_Sound(manager->mmSound);
    EXPECT_FLOAT_EQ(source(0).volume, 0.4f);
    source(4).volume = 0.2f;
    manager->playRainMusic_Sound();
    EXPECT_FLOAT_EQ(source(4).volume, 1.0f);
    EXPECT_FALSE(source(4).isPlaying());
    // Stopping music and resuming it plays the same clip again.
    manager->gp_Sound_Stop();
    manager->gp_Sound_Resume();
    EXPECT_EQ(source(0).lastStarted(), manager->mmSound);
}

// Effects share source 2, and a new one replaces the clip there. Two starts and an empty one-shot
// list show that the second sound was not layered over the first.
TEST_F(SoundManager, ANewEffectCutsTheOneStillPlaying) {
    load();
    manager->dingSoundEffect();
    manager->cashAddupSound();
    EXPECT_EQ(source(2).clip, manager->cashCollectSound);
    EXPECT_TRUE(source(2).isPlaying());
    EXPECT_TRUE(source(2).oneShots().empty());
    EXPECT_EQ(source(2).timesStarted(), 2);
    // The other sources are left alone.
    EXPECT_EQ(source(3).timesStarted(), 0);
}

TEST_F(SoundManager, DeathSoundPicksEachOfThreeClips) {
    load();
    std::set<std::string> picked;
    // With an even pick among three clips, the chance that a given one is missed in 200 draws is
    // (2/3)^200, about 6e-36, so the test does not fail by chance in practice.
    for (int i = 0; i < 200; ++i) {
        manager->DeathSoundEffect();
        ASSERT_TRUE(source(2).clip);
        picked.insert(source(2).clip->name);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"death0", "death1", "death2"}));
}

// An empty clip list has no valid index to draw, so the call must return without touching the
// effects source.
TEST_F(SoundManager, DeathSoundWithoutClipsPlaysNothing) {
    load();
    manager->DeathSounds.clear();
    manager->DeathSoundEffect();
    EXPECT_EQ(source(2).timesStarted(), 0);
}

TEST_F(SoundManager, ASecondManagerInTheSceneGoesAndTheNextSceneBringsItsOwn) {
    managersInScene = 2;
    load();
    // The manager built first keeps the instance. The second one is destroyed within the frame
    // that load() runs, so its Ref tests false.
    EXPECT_EQ(SoundManager_Script::_instance, built[0]);
    EXPECT_FALSE(built[1]);
    // The duplicate started no music of its own before it went.
    EXPECT_EQ(source(0).timesStarted(), 1);

    managersInScene = 1;
    // The first manager belonged to the menu scene. Once the game scene has replaced it, the
    // instance must refer to the new scene's manager and not to the old one.
    load("game");
    EXPECT_TRUE(SoundManager_Script::_instance);
    EXPECT_EQ(SoundManager_Script::_instance, built[0]);
}

TEST_F(SoundManager, StartPlaysTheMainMusicSilentWhenMusicIsOff) {
    struct Case {
        int musicOff;
        float volume;
    };
    // The row with 7 shows that the setting is not compared with 1 alone. Muted music still plays,
    // at volume 0, so it can be made audible without a new start.
    for (const Case& c : {Case{0, 0.4f}, Case{1, 0.0f}, Case{7, 0.0f}}) {
        SCOPED_TRACE(c.musicOff);
        // Stored before load(), because the volume checked below is the one the manager picks when
        // it starts.
        raw().setInt(PrefKeys::musicCovers, c.musicOff);
        load();
        EXPECT_EQ(source(0).clip, manager->mmSound);
        EXPECT_TRUE(source(0).isPlaying());
        EXPECT_FLOAT_EQ(source(0).volume, c.volume);
    }
}

// Covers both directions: the change methods take the slider's value, apply it and store it, while
// the set methods take a value, apply it and move the slider.
TEST_F(SoundManager, VolumeSlidersSetTheListenerAndMusicAndAreStored) {
    load();
    manager->volumeSilder->setValue(0.3f);
    manager->changeVolume();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.3f);
    EXPECT_FLOAT_EQ(raw().getFloat(PrefKeys::savedVolume), 0.3f);

    manager->musicSilder->setValue(0.6f);
    manager->changeMusic_Vol();
    EXPECT_FLOAT_EQ(source(0).volume, 0.6f);
    EXPECT_FLOAT_EQ(raw().getFloat(PrefKeys::savedMusicVolume), 0.6f);

    manager->set_AudioListinerVolume(0.2f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.2f);
    EXPECT_FLOAT_EQ(manager->volumeSilder->value(), 0.2f);
    manager->set_AudioListinerMusic(0.7f);
    EXPECT_FLOAT_EQ(source(0).volume, 0.7f);
    EXPECT_FLOAT_EQ(manager->musicSilder->value(), 0.7f);
    // Setting them from code stores nothing.
    EXPECT_FLOAT_EQ(raw().getFloat(PrefKeys::savedVolume), 0.3f);
}

} // namespace
} // namespace vantrel::testing
