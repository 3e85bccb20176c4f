/*
 * Checks that the build list in the content folder decides which scenes exist, and that a bad list
 * is refused with an exact error. Each test edits a private copy of the folder, which an
 * environment variable makes the current one. Scenes added by content are then loaded through the
 * engine or by starting the game as a separate process. The broken lists go through
 * GameScenes::loadContent, and the ContentError it throws is compared part by part. Edits must
 * come before the load they are meant to affect.
 */
#include "app/GameProcess.h"
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentError.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/touch/TouchInput.h"
#include "platform/ui/Text.h"
#include "scenes/BuildList.h"
#include "scenes/GameScenes.h"
#include "store/ChapterTable.h"
#include "store/StoreFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include <unistd.h>

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;
using J = nlohmann::json;

// A copy of the shipped content folder, made the program's content folder the way a player
// would (VANTREL_CONTENT_DIR), and an engine to register its scenes on.
class ContentFolderCopy : public StoreTest {
protected:
    // One folder per test and process: ctest may run them side by side, and other checkouts too.
    fs::path dir = fs::temp_directory_path() /
                   ("vantrel-build-list-" + std::to_string(getpid()) + "-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A level below dir, which leaves room beside it for the data folder of a started game. The
    // name matters too: "../content/rainGame.json" leads back to a file that exists, so that row
    // tests the rule about leaving the folder and not a missing file.
    fs::path content = dir / "content";
    engine::Engine engine{0x5eed};
    // Empty when the variable was not set, which TearDown must tell apart from a set one.
    std::optional<std::string> savedContentDir;

    void SetUp() override {
        StoreTest::SetUp();
        engine::ads::MediationWrapper::resetForTests();
        // Clears what an aborted run with the same process id and test name may have left.
        fs::remove_all(dir);
        fs::create_directories(content.parent_path());
        // Copied before the variable changes, while path() does not yet refer to the copy. Only
        // the parent was created above, because the recursive copy makes the content folder
        // itself.
        fs::copy(engine::ContentFolder::path(), content, fs::copy_options::recursive);
        if (const char* before = std::getenv("VANTREL_CONTENT_DIR")) {
            // Kept as a string of its own, since the setenv below may invalidate the pointer
            // getenv returned.
            savedContentDir = before;
        }
        ::setenv("VANTREL_CONTENT_DIR", content.c_str(), 1);
    }

    // Undoes SetUp in reverse: the scenes go first, while their content folder still exists and is
    // still the current one, and the base fixture goes last.
    void TearDown() override {
        engine.scenes().unloadAll();
        if (savedContentDir) {
            ::setenv("VANTREL_CONTENT_DIR", savedContentDir->c_str(), 1);
        } else {
            ::unsetenv("VANTREL_CONTENT_DIR");
        }
        fs::remove_all(dir);
        engine::ads::MediationWrapper::resetForTests();
        StoreTest::TearDown();
    }

    // Names are relative to the copy, so the shipped files are not touched. A file that cannot be
    // opened makes the parse throw, which fails the test.
    J read(const std::string& file) const { return J::parse(std::ifstream(content / file)); }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it back.
    void write(const std::string& file, const J& doc) const { std::ofstream(content / file) << doc.dump(2); }

    // `from` copied to `file` with one field changed.
    void copyChanged(const std::string& from, const std::string& file, const char* pointer, const J& value) const {
        // The document is read whole before the write, so both names may be the same file.
        // Assigning through a JSON pointer also creates a missing last key; the row with
        // "/scenes/0/contents" relies on that to add an unknown field.
        J doc = read(from);
        doc[J::json_pointer(pointer)] = value;
        write(file, doc);
    }

    // Takes the entry `name` out of the copied list: every chapter ships, so a test that adds
    // one by content first removes it.
    void dropScene(const std::string& name) const {
        J list = read(BuildList::fileName);
        J& scenes = list["scenes"];
        // Erasing invalidates the iterator, so the loop continues from the one erase returns and
        // steps forward itself only when it keeps an entry.
        for (auto it = scenes.begin(); it != scenes.end();) {
            it = (*it)["name"] == name ? scenes.erase(it) : it + 1;
        }
        write(BuildList::fileName, list);
    }

    // Goes to the end of the list, so the build indices of the entries before it do not move. The
    // pairs in braces become one JSON object.
    void appendScene(const std::string& name, const std::string& kind, const std::string& file) const {
        J list = read(BuildList::fileName);
        list["scenes"].push_back({{"name", name}, {"kind", kind}, {"content", file}});
        write(BuildList::fileName, list);
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine.step(1.0f / 60.0f);
    }

    // Looks for the exact text, and only below the roots of the active scene, so a text in another
    // loaded scene does not count.
    bool activeSceneShows(const std::string& text) {
        for (const auto& root : engine.scenes().active().roots()) {
            for (const engine::Text* t : root->getComponentsInChildren<engine::Text>(true)) {
                if (t->text == text) return true;
            }
        }
        return false;
    }
};

// A scene of each kind added by content alone: the kind's file copied with one text changed.
struct AddedScene {
    // The kind as the build list spells it; it also names the test, so it must be a valid test
    // name.
    const char* kind;
    const char* copyOf;
    // A JSON pointer to a text that the scene puts on screen, as the test recognises the scene by
    // it.
    const char* textField;
};

void PrintTo(const AddedScene& a, std::ostream* out) { *out << a.kind; }

// The folder fixture is an ordinary one, so the parameter comes in through the separate interface.
class SceneAddedByContent : public ContentFolderCopy, public ::testing::WithParamInterface<AddedScene> {};

TEST_P(SceneAddedByContent, LoadsByNameAndByIndex) {
    const AddedScene& a = GetParam();
    // The seventh chapter's scene, as the chapter map names it.
    const std::string name = std::string(ChapterTable::find(6)->sceneName);
    // No shipped scene may show this text, or the check after loading scene 0 would prove nothing.
    const std::string shown = "SEEN ONLY IN THE ADDED SCENE";
    dropScene(name);
    copyChanged(a.copyOf, "added.json", a.textField, shown);
    appendScene(name, a.kind, "added.json");

    // The list already holds the added entry, so one less is both the number of other scenes and
    // the index of the new last one. With 8 entries, shipped is 7, the count is 8 and the added
    // scene has index 7.
    const int shipped = static_cast<int>(BuildList::load(content).size()) - 1;
    GameScenes::addTo(engine.scenes());
    engine::touch::TouchInput::install(engine);
    ASSERT_EQ(engine.scenes().sceneCount(), shipped + 1);
    ASSERT_EQ(engine.scenes().buildIndexOf(name), shipped);

    ASSERT_TRUE(engine.scenes().loadScene(name));
    step(2);
    EXPECT_EQ(engine.scenes().active().name(), name);
    EXPECT_TRUE(activeSceneShows(shown));

    // Leaves the added scene first, so that loading by index has to bring it back and cannot pass
    // on what the load by name left behind.
    ASSERT_TRUE(engine.scenes().loadScene(0));
    step(2);
    EXPECT_FALSE(activeSceneShows(shown));
    ASSERT_TRUE(engine.scenes().loadScene(shipped));
    step(2);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), shipped);
    EXPECT_TRUE(activeSceneShows(shown));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SceneAddedByContent,
                         ::testing::Values(AddedScene{"chapter", "rainGame.json", "/texts/pauseTitle"},
                                           AddedScene{"mainMenu", "mainMenu.json", "/title/text"}),
                         [](const ::testing::TestParamInfo<AddedScene>& p) { return std::string(p.param.kind); });

TEST_F(ContentFolderCopy, TheProgramStartsAnAddedChapterByName) {
    const std::string name = std::string(ChapterTable::find(6)->sceneName);
    // Taken out of the list and not put back, to show that the list decides: a chapter the table
    // still knows must not start without its entry.
    const std::string unlistedName = std::string(ChapterTable::find(4)->sceneName);
    dropScene(name);
    dropScene(unlistedName);
    appendScene(name, "chapter", "rainGame.json");
    fs::create_directories(dir / "data");
    // The quotes keep a temporary path with spaces in one piece on the command line.
    const std::string data = "--data-dir '" + (dir / "data").string() + "'";
    const std::string env = "VANTREL_CONTENT_DIR='" + content.string() + "'";

    // The game runs as a process of its own, so the content folder is handed over in its
    // environment.
    const apptest::GameRun added = apptest::runGame("--headless --frames 5 --scene '" + name + "' " + data, env);
    EXPECT_EQ(added.exitCode, 0) << added.output;
    const apptest::GameRun unlisted = apptest::runGame("--headless --frames 5 --scene '" + unlistedName + "' " + data, env);
    EXPECT_EQ(unlisted.exitCode, 2) << unlisted.output;
}

// A build list with one entry broken, and the error it must give.
struct BrokenEntry {
    // Turned into the test's name below, so the rows need different descriptions.
    const char* what;
    // Where to break the list, as a JSON pointer. The error names its place in another notation:
    // "/scenes/5/kind" here is "scenes[5].kind" in field.
    const char* pointer;
    J value;
    // The file the error must blame. It is not the build list when the entry itself is well formed
    // but the content it names does not suit its kind.
    const char* file;
    const char* field;
    // The value as the error prints it: text keeps its quotes, a number stands bare, and a missing
    // field or a list is described in words.
    const char* valueShown;
    // Only a fragment of the message, so the rest of the wording may change without breaking the
    // test.
    const char* problem;
};

void PrintTo(const BrokenEntry& b, std::ostream* out) { *out << b.what; }

class BrokenBuildList : public ContentFolderCopy, public ::testing::WithParamInterface<BrokenEntry> {};

TEST_P(BrokenBuildList, NamesTheFileTheFieldAndTheValue) {
    const BrokenEntry& b = GetParam();
    // Breaks the copied list in place; the other entries stay valid, so the error can only come
    // from this one change.
    copyChanged(BuildList::fileName, BuildList::fileName, b.pointer, b.value);
    try {
        GameScenes::loadContent();
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << b.what << ": the build list was accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.file(), (content / b.file).string()) << e.what();
        EXPECT_EQ(e.field(), b.field) << e.what();
        EXPECT_EQ(e.value(), b.valueShown) << e.what();
        EXPECT_NE(e.problem().find(b.problem), std::string::npos) << e.what();
    }
}

// The pointers count entries from zero in the order of the shipped list, so reordering that list
// means going through these rows again. Many rows rest on what stands at an index: making entry 5
// a splash, for example, is wrong because of the intro before it.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenBuildList,
    ::testing::Values(
        BrokenEntry{"an unknown kind", "/scenes/5/kind", J("cutscene"), "scenes.json", "scenes[5].kind",
                    "\"cutscene\"", "one of \"consent\", \"secondModeMenu\""},
        BrokenEntry{"a content file the folder does not hold", "/scenes/1/content", J("nowhereGame.json"), "scenes.json",
                    "scenes[1].content", "\"nowhereGame.json\"", "names no file"},
        BrokenEntry{"a content file outside the folder", "/scenes/1/content", J("../content/rainGame.json"),
                    "scenes.json", "scenes[1].content", "\"../content/rainGame.json\"", "inside the content folder"},
        BrokenEntry{"a name used twice", "/scenes/6/name", J("VantrelMainMenu"), "scenes.json", "scenes[6].name",
                    "\"VantrelMainMenu\"", "already in the list"},
        BrokenEntry{"a number for a name", "/scenes/0/name", J(7), "scenes.json", "scenes[0].name", "7", "text"},
        BrokenEntry{"an empty name", "/scenes/0/name", J(""), "scenes.json", "scenes[0].name", "\"\"", "empty"},
        BrokenEntry{"a typo beside a field", "/scenes/0/contents", J("mainMenu.json"), "scenes.json",
                    "scenes[0].contents", "\"mainMenu.json\"", "not a field"},
        BrokenEntry{"an entry that is not an object", "/scenes/0", J("VantrelMainMenu"), "scenes.json", "scenes[0]",
                    "\"VantrelMainMenu\"", "object"},
        BrokenEntry{"no scenes", "/scenes", J::array(), "scenes.json", "scenes", "a list of 0 entries", "at least 1"},
        // The kind decides how the file is read: a chapter's file is no main menu.
        BrokenEntry{"a file of another kind", "/scenes/4/content", J("rainGame.json"), "rainGame.json", "colors",
                    "(missing)", "is required"},
        // The places the game fixes, and the start-up chain.
        BrokenEntry{"no consent scene first", "/scenes/0/kind", J("splash"), "scenes.json", "scenes[0].kind",
                    "\"splash\"", "must be \"consent\" at build index 0"},
        BrokenEntry{"a second consent scene", "/scenes/5/kind", J("consent"), "scenes.json", "scenes[5].kind",
                    "\"consent\"", "nowhere else"},
        BrokenEntry{"the second mode's menu moved", "/scenes/1/kind", J("splash"), "scenes.json", "scenes[1].kind",
                    "\"splash\"", "home button"},
        BrokenEntry{"the gameplay scene renamed", "/scenes/2/name", J("SniperGame"), "scenes.json", "scenes[2].name",
                    "\"SniperGame\"", "must be \"Gameplay\""},
        BrokenEntry{"a chapter in the start-up chain", "/scenes/3/kind", J("chapter"), "scenes.json", "scenes[3].kind",
                    "\"chapter\"", "start-up chain"},
        BrokenEntry{"a chain that ends on another menu", "/scenes/5/name", J("OtherMenu"), "scenes.json",
                    "scenes[5].name", "\"OtherMenu\"", "must be \"VantrelMainMenu\""},
        // The intro goes to the main menu by name: nothing may come between them.
        BrokenEntry{"a splash after the intro", "/scenes/5/kind", J("splash"), "scenes.json", "scenes[5].kind",
                    "\"splash\"", "at most one intro"}),
    [](const ::testing::TestParamInfo<BrokenEntry>& p) {
        std::string name = p.param.what;
        for (char& c : name) {
            // "a number for a name" becomes "a_number_for_a_name", since GoogleTest rejects spaces
            // in a test name.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(ContentFolderCopy, AMissingBuildListIsNamed) {
    // Removes only the list; the scene files stay, so the error has to be about the list itself.
    fs::remove(content / BuildList::fileName);
    try {
        GameScenes::loadContent();
        FAIL();
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.file(), (content / BuildList::fileName).string());
        EXPECT_EQ(e.problem(), "cannot be read");
    }
}

// The weather a chapter names must be an effect the effects file holds.
TEST_F(ContentFolderCopy, AChapterWeatherTheEffectsLackIsNamed) {
    // The chapter file stays well formed and only its reference leads nowhere, so the fault shows
    // only when the name is checked against the effects.
    copyChanged("rainGame.json", "rainGame.json", "/look/weather", "hail");
    try {
        GameScenes::loadContent();
        FAIL() << "a chapter rained an effect that does not exist";
    } catch (const engine::ContentError& e) {
        // The chapter that names the effect is blamed, not the effects file that lacks it.
        EXPECT_EQ(e.file(), (content / "rainGame.json").string());
        EXPECT_EQ(e.field(), "look.weather");
        EXPECT_EQ(e.value(), "\"hail\"");
    }
}

} // namespace
} // namespace vantrel::testing
