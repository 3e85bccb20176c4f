#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::CommandLine;

TEST(CommandLine, ReadsEveryFlag) {
    const CommandLine cl = CommandLine::parse({"--headless", "--frames", "120", "--scene", "rainGame Scene",
                                               "--data-dir", "/tmp/v", "--seed", "99", "--width", "1280",
                                               "--height", "720", "--screenshot", "shot.png", "--fullscreen",
                                               "--fixed-step"});
    EXPECT_TRUE(cl.headless);
    EXPECT_TRUE(cl.fullscreen);
    EXPECT_TRUE(cl.fixedStep);
    EXPECT_EQ(cl.frames, 120);
    EXPECT_EQ(cl.scene, "rainGame Scene");
    EXPECT_EQ(cl.dataDir, std::filesystem::path("/tmp/v"));
    EXPECT_EQ(cl.seed, 99u);
    EXPECT_EQ(cl.width, 1280);
    EXPECT_EQ(cl.height, 720);
    EXPECT_EQ(cl.screenshot, std::filesystem::path("shot.png"));
    EXPECT_FALSE(CommandLine::parse({}).headless);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--width", "0"}, {"--seed", "1x"},
    };
    for (const auto& args : bad) {
        EXPECT_THROW(CommandLine::parse(args), std::invalid_argument) << args[0];
    }
}
