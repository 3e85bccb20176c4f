#include "platform/app/replay/ReplayPlayer.h"
#include "platform/app/replay/ReplayRecorder.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/kits/touch/TouchInput.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::InputState;
using engine::Vec2;

namespace {

constexpr float replayFrameSeconds = 1.0f / 60.0f;
constexpr int frameCount = 90;

// A menu as the game's are: three buttons (clicks count in the store, so the state digest sees
// them) and a scroll view, on an engine with the input and touch kit installed. Hover and the
// controller's focus are looks the digest does not cover; each run keeps them frame by frame.
//
//   New (600, 700)        Load (1000, 700)
//   Settings (600, 500)              list (1500, 400), 400 x 400 of 1200
struct Menu {
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::inMemory();
    engine::Engine engine{11};
    engine::InputSource& source = engine::InputSource::install(engine);
    GameObject& canvas = engine.createObject("Canvas");
    std::vector<engine::Button*> buttons;
    engine::ScrollRect* list = nullptr;
    std::vector<std::string> hovered;
    std::vector<std::string> focused;
    std::vector<std::string> raw;

    Menu() {
        engine::SettingsStore::setActive(store.get());
        engine::touch::TouchInput::install(engine);
        canvas.addComponent<engine::Canvas>();
        button("New", {600, 700});
        button("Load", {1000, 700});
        button("Settings", {600, 500});
        GameObject& view = engine.createObject("List", &canvas);
        view.transform().setLocalPosition({1500, 400, 0});
        list = &view.addComponent<engine::ScrollRect>();
        list->size = {400, 400};
        list->contentSize = {400, 1200};
        list->content = &engine.createObject("Content", &view);
        list->setVerticalNormalizedPosition(1);
    }
    ~Menu() { engine::SettingsStore::setActive(nullptr); }

    void button(const std::string& name, Vec2 at) {
        GameObject& o = engine.createObject(name, &canvas);
        o.transform().setLocalPosition({at.x, at.y, 0});
        auto& b = o.addComponent<engine::Button>();
        b.size = {200, 80};
        b.addListener([this, name] { store->setInt(name, store->getInt(name) + 1); });
        buttons.push_back(&b);
    }
    // What a player would see of the UI after the frame.
    void look() {
        std::string h = "-";
        for (const engine::Button* b : buttons) {
            if (b->hovered()) h = b->gameObject().name();
        }
        hovered.push_back(h);
        const engine::Selectable* f = source.focus.focused();
        focused.push_back(f != nullptr ? f->gameObject().name() : "-");
        const InputState& in = source.state;
        const auto flags = [](bool held, bool pressed, bool released) {
            return std::string(held ? "H" : "-") + (pressed ? "P" : "-") + (released ? "R" : "-");
        };
        raw.push_back(flags(in.keyHeld("w"), in.keyPressed("w"), in.keyReleased("w")) +
                      flags(in.controllerHeld("b"), in.controllerPressed("b"), in.controllerReleased("b")) +
                      flags(in.mouseHeld("left"), in.mousePressed("left"), in.mouseReleased("left")));
    }
    // What the window says to the game: the pause a focus loss starts, kept in the store.
    void focusChanged(bool focusedNow) {
        if (!focusedNow) store->setInt("pauses", store->getInt("pauses") + 1);
    }
};

// The player's hands frame by frame: the mouse over the menu and the list's wheel, the d-pad and
// the stick walking the focus, A pressing, a trigger held, the window losing its focus once; and
// a key, a controller button and a mouse button tapped, let go and pressed again within a frame.
void play(int frame, InputState& in, const std::function<void(bool)>& focus) {
    const std::map<int, std::function<void()>> at = {
        {3, [&] { in.setMousePosition({1000, 700}); }},
        {6, [&] { in.addMouseDelta({4, -2}); in.setMousePosition({1500, 420}); in.addWheel(-1); }},
        {8, [&] { in.pressMouse("right"); }},
        {10, [&] { in.releaseMouse("right"); in.forgetMousePosition(); in.addWheel(-1); }},
        {12, [&] { in.pressController("dpdown"); }},
        {14, [&] { in.releaseController("dpdown"); }},
        {20, [&] { in.setControllerAxis("lefty", -0.9f); }},
        {50, [&] { in.setControllerAxis("lefty", 0); in.setControllerAxis("righttrigger", 0.75f); }},
        {55, [&] { in.pressController("a"); }},
        {56, [&] { in.releaseController("a"); }},
        {60, [&] { in.pressController("dpup"); in.releaseController("dpup"); }},
        {64, [&] { in.pressController("a"); in.releaseController("a"); }},
        {70, [&] { focus(false); focus(true); }},
        {75, [&] { in.setControllerAxis("righttrigger", 0); in.setMousePosition({600, 500}); }},
        {80, [&] { in.pressKey("w"); in.releaseKey("w"); in.pressController("b"); in.pressMouse("left"); }},
        {81, [&] { in.pressKey("w"); in.releaseController("b"); in.pressController("b"); in.releaseMouse("left"); }},
        {82, [&] { in.releaseKey("w"); in.pressKey("w"); in.releaseKey("w"); in.pressMouse("left"); }},
    };
    if (const auto it = at.find(frame); it != at.end()) {
        it->second();
    }
}

engine::ReplayFile recordRun(Menu& menu) {
    engine::ReplayRecorder recorder(menu.engine, 11, 0, "menu");
    InputState& in = menu.source.state;
    for (int i = 0; i < frameCount; ++i) {
        in.beginFrame();
        play(i, in, [&](bool f) {
            recorder.focusChanged(f);
            menu.focusChanged(f);
        });
        recorder.beforeStep();
        menu.engine.step(replayFrameSeconds);
        recorder.afterStep();
        menu.look();
    }
    engine::ReplayFile file = recorder.recording();
    file.endStore = menu.store->values();
    return file;
}

void replayRun(Menu& menu, engine::ReplayPlayer& player) {
    player.focusListener = [&menu](bool f) { menu.focusChanged(f); };
    while (!player.finished()) {
        menu.source.state.beginFrame();
        menu.engine.step(player.beforeStep());
        player.afterStep();
        menu.look();
    }
    player.checkEndStore();
}

TEST(ReplayDevices, ARunPlayedWithAControllerAndTheMouseReplaysExactly) {
    engine::ReplayFile recording;
    Menu recorded;
    recording = recordRun(recorded);
    // The input reached the game: the d-pad showed the focus on New, the stick took it down to
    // Settings, A pressed it; the dpup tap (pressed and let go in one frame) went back up and the
    // second A pressed New; the wheel scrolled the list; the window's focus loss paused.
    ASSERT_EQ(recorded.store->getInt("Settings"), 1);
    ASSERT_EQ(recorded.store->getInt("New"), 1);
    ASSERT_EQ(recorded.store->getInt("pauses"), 1);
    ASSERT_LT(recorded.list->verticalNormalizedPosition(), 1.0f);
    ASSERT_EQ(recorded.hovered[4], "Load");
    ASSERT_EQ(recorded.hovered.back(), "Settings");
    ASSERT_EQ(recorded.focused[30], "Settings");

    Menu again;
    engine::ReplayPlayer player(again.engine, recording, "menu.replay");
    replayRun(again, player);
    EXPECT_FALSE(player.failure()) << *player.failure();
    EXPECT_EQ(player.framesPlayed(), static_cast<std::size_t>(frameCount));
    EXPECT_EQ(again.hovered, recorded.hovered);
    EXPECT_EQ(again.focused, recorded.focused);
    ASSERT_EQ(recorded.raw[81], "HPRHPR--R") << "released and pressed again in one frame";
    EXPECT_EQ(again.raw, recorded.raw);
    EXPECT_EQ(again.list->verticalNormalizedPosition(), recorded.list->verticalNormalizedPosition());
}

// Without the controllers, the mouse and the focus changes (what a format 1 file holds), the
// same input goes another way, and the replay says where.
TEST(ReplayDevices, WithoutThemTheReplayStopsAtTheFirstDifference) {
    engine::ReplayFile recording;
    {
        Menu recorded;
        recording = recordRun(recorded);
    }
    recording.version = 1;
    Menu again;
    engine::ReplayPlayer player(again.engine, recording, "menu.replay");
    replayRun(again, player);
    ASSERT_TRUE(player.failure());
    // The wheel on frame 7 is the first input the state digest sees.
    EXPECT_NE(player.failure()->find("menu.replay: frame 7 of 90"), std::string::npos) << *player.failure();
}

} // namespace
