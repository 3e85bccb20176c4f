#include "platform/app/replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// What the text format must carry through exactly: float bits, names with separators in them.
TEST(ReplayFile, ReadsBackWhatItWroteToTheBit) {
    engine::ReplayFile file;
    file.seed = 18446744073709551615ull;
    file.content = 0x0123456789abcdefull;
    file.scene = "TDM Game Scene";
    file.startStore = {{"Cash", 300}, {"Look sensitivity", 0.1f}, {"Name", std::string("a\tb,c;d:e=f%g h\xc3\xa9")}};
    engine::ReplayFrame frame;
    frame.seconds = 1.0f / 60.0f;
    frame.digest = 0xfedcba9876543210ull;
    frame.axes = {{0, -0.7f}, {2, 1e-7f}};
    frame.held = {0, 3};
    frame.pressed = {3};
    frame.touches = {{7001, {960.25f, 540.5f}, {}, engine::TouchPhase::Began},
                     {2, {1.0f / 3.0f, 0}, {}, engine::TouchPhase::Canceled}};
    frame.keys = {"left shift", ",", "escape"};
    frame.pointerLocked = true;
    frame.width = 1280;
    frame.height = 720;
    file.frames = {frame, engine::ReplayFrame{0.1f, 1, {}, {}, {}, {}, {}, false, 640, 480}};
    file.endStore = {{"Cash", 840}};

    const fs::path path = fs::temp_directory_path() / ("vantrel-replay-file-" + std::to_string(getpid()));
    file.save(path);
    const engine::ReplayFile back = engine::ReplayFile::load(path);
    fs::remove(path);

    EXPECT_EQ(back.seed, file.seed);
    EXPECT_EQ(back.content, file.content);
    EXPECT_EQ(back.scene, file.scene);
    EXPECT_EQ(back.startStore, file.startStore);
    EXPECT_EQ(back.endStore, file.endStore);
    ASSERT_EQ(back.frames.size(), 2u);
    const engine::ReplayFrame& f = back.frames[0];
    EXPECT_EQ(f.seconds, frame.seconds);
    EXPECT_EQ(f.digest, frame.digest);
    EXPECT_EQ(f.axes, frame.axes);
    EXPECT_EQ(f.held, frame.held);
    EXPECT_EQ(f.pressed, frame.pressed);
    ASSERT_EQ(f.touches.size(), 2u);
    EXPECT_EQ(f.touches[1].fingerId, 2);
    EXPECT_EQ(f.touches[1].phase, engine::TouchPhase::Canceled);
    EXPECT_EQ(f.touches[1].position.x, 1.0f / 3.0f);
    EXPECT_EQ(f.touches[0].position.y, 540.5f);
    EXPECT_EQ(f.keys, frame.keys);
    EXPECT_TRUE(f.pointerLocked);
    EXPECT_EQ(f.width, 1280);
    EXPECT_EQ(back.frames[1].height, 480);
    EXPECT_FALSE(back.frames[1].pointerLocked);
}

} // namespace
