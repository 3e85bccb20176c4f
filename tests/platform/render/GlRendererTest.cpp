#include "platform/app/DesktopApp.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/camerafilter/ColorFilter.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Picture.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/ChildProcess.h"
#include "platform/render/VirtualDisplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

using engine::Color;
using engine::GameObject;
using engine::Picture;

namespace {

constexpr int width = 640;
constexpr int height = 360;

struct Rgb {
    int r, g, b;
};
Rgb rgbAt(const Picture& p, int x, int yFromBottom) {
    const std::uint32_t v = p.pixel(x, p.height() - 1 - yFromBottom);
    return {static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
}

// Real OpenGL under Xvfb (Mesa's software renderer is enough for 3.3 core).
class GlRendererOnDisplay : public testing::Test {
protected:
    static void SetUpTestSuite() { display = std::make_unique<testing_display::VirtualDisplay>(); }
    static void TearDownTestSuite() { display.reset(); }

    void SetUp() override {
        if (display->missingXvfb()) {
            GTEST_SKIP() << "Xvfb is not installed: " << display->problem();
        }
        ASSERT_TRUE(display->ready()) << display->problem();
        shot = std::filesystem::temp_directory_path() /
               ("vantrel-" + std::to_string(getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    }
    void TearDown() override { std::filesystem::remove(shot); }

    engine::Camera& cameraAt(engine::Vec3 position) {
        GameObject& o = engine.createObject("camera");
        o.setTag("MainCamera");
        o.transform().setPosition(position);
        return o.addComponent<engine::Camera>();
    }
    engine::Canvas& canvas(engine::Canvas::Mode mode = engine::Canvas::Mode::ScreenOverlay) {
        auto& c = engine.createObject("canvas").addComponent<engine::Canvas>();
        c.mode = mode;
        return c;
    }
    engine::Image& panel(engine::Canvas& on, engine::Vec3 at, engine::Vec2 size, Color color) {
        GameObject& o = engine.createObject("panel", &on.gameObject());
        o.transform().setPosition(at);
        auto& image = o.addComponent<engine::Image>();
        image.size = size;
        image.color = color;
        return image;
    }
    // Opens a window, runs a few frames and reads back the screenshot of the last one.
    Picture run() {
        const int status = testing_display::ChildProcess::run([&] {
            engine::DesktopApp app(engine, engine::DesktopApp::Options{width, height, false, false, false});
            return app.run(3, shot);
        });
        EXPECT_EQ(status, 0) << "the window run failed; its reason is on stderr";
        if (status != 0 || !std::filesystem::exists(shot)) {
            return {};
        }
        return Picture::readPng(shot);
    }

    static inline std::unique_ptr<testing_display::VirtualDisplay> display;
    engine::Engine engine;
    std::filesystem::path shot;
};

TEST_F(GlRendererOnDisplay, TheScreenshotShowsTheLitBoxThePanelAndTheText) {
    cameraAt({0, 0, -5});
    auto& box = engine.createObject("box").addComponent<engine::MeshRenderer>();
    box.color = Color::red();
    box.transform().setEulerAngles({25, 35, 0});
    box.transform().setLocalScale({1.5f, 1.5f, 1.5f});
    GameObject& sun = engine.createObject("sun");
    sun.transform().setEulerAngles({50, 20, 0});
    sun.addComponent<engine::Light>();
    engine.createObject("look").addComponent<engine::SceneLighting>().skyColor = {0.2f, 0.2f, 0.2f, 1};
    auto& ui = canvas();
    auto& label = engine.createObject("label", &panel(ui, {300, 960, 0}, {400, 120}, Color::blue()).gameObject())
                      .addComponent<engine::Text>();
    label.text = "Score 1234";
    label.size = {400, 120};
    label.fontSize = 60;

    const Picture p = run();
    ASSERT_EQ(p.width(), width);
    ASSERT_EQ(p.height(), height);

    std::set<std::uint32_t> colours;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            colours.insert(p.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 40u) << "shaded faces and smoothed letters give many colours";

    const Rgb centre = rgbAt(p, width / 2, height / 2);
    EXPECT_GT(centre.r, 60);
    EXPECT_LT(centre.g, 10);
    EXPECT_LT(centre.b, 10);
    const Rgb sky = rgbAt(p, 5, 150);
    EXPECT_NEAR(sky.r, 51, 2);

    // The label's panel: 1920x1080 reference pixels scaled by a third.
    const Rgb panelEdge = rgbAt(p, 36, 302);
    EXPECT_EQ(panelEdge.b, 255);
    EXPECT_EQ(panelEdge.r, 0);
    int ink = 0;
    int plain = 0;
    for (int y = 300; y < 340; ++y) {
        for (int x = 40; x < 160; ++x) {
            const Rgb c = rgbAt(p, x, y);
            (c.r > 128 ? ink : plain) += 1;
        }
    }
    EXPECT_GT(ink, 100) << "white letters on the panel";
    EXPECT_GT(plain, 1000);
}

TEST_F(GlRendererOnDisplay, SurfacesAreSeenFromOutsideOnly) {
    cameraAt({0, 0, 0});
    auto& around = engine.createObject("around the camera").addComponent<engine::MeshRenderer>();
    around.color = Color::red();
    around.transform().setLocalScale({4, 4, 4});
    auto& ahead = engine.createObject("ahead").addComponent<engine::MeshRenderer>();
    ahead.mesh = engine::MeshKind::Sphere;
    ahead.color = Color::green();
    ahead.transform().setPosition({0, 0, 6});
    engine.createObject("look").addComponent<engine::SceneLighting>().skyColor = Color::blue();

    const Picture p = run();
    ASSERT_EQ(p.width(), width);
    const Rgb centre = rgbAt(p, width / 2, height / 2);
    EXPECT_GT(centre.g, 40);
    EXPECT_LT(centre.r, 10) << "the box around the camera shows only its inside, which is not drawn";
    const Rgb corner = rgbAt(p, 5, 5);
    EXPECT_EQ(corner.b, 255);
    EXPECT_EQ(corner.r, 0);
}

TEST_F(GlRendererOnDisplay, WorldSpaceCanvasesAppearWhereTheCameraProjectsThem) {
    engine::Camera& eye = cameraAt({0, 0, -5});
    auto& world = canvas(engine::Canvas::Mode::WorldSpace);
    world.transform().setLocalScale({0.01f, 0.01f, 0.01f});
    panel(world, {2, 1, 0}, {60, 60}, Color::green());

    const Picture p = run();
    ASSERT_EQ(p.width(), width);
    engine.screen() = {width, height};
    const engine::Vec3 at = eye.worldToScreenPoint({2, 1, 0});
    const Rgb c = rgbAt(p, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.r, 0);
    const Rgb beside = rgbAt(p, static_cast<int>(at.x) + 40, static_cast<int>(at.y));
    EXPECT_NE(beside.g, 255) << "60 units at a scale of 0.01 is 0.6 m wide, about 37 pixels at 5 m";
}

TEST_F(GlRendererOnDisplay, CameraFiltersTintTheViewButNotTheOverlay) {
    engine::Camera& eye = cameraAt({0, 0, -5});
    eye.gameObject().addComponent<engine::ColorFilter>().tint = {1, 0, 0, 1};
    engine.createObject("look").addComponent<engine::SceneLighting>().skyColor = Color::white();
    panel(canvas(), {960, 540, 0}, {300, 300}, Color::white());

    const Picture p = run();
    ASSERT_EQ(p.width(), width);
    const Rgb sky = rgbAt(p, 10, 10);
    EXPECT_EQ(sky.r, 255);
    EXPECT_EQ(sky.g, 0) << "white sky through a red filter";
    const Rgb overlay = rgbAt(p, width / 2, height / 2);
    EXPECT_EQ(overlay.g, 255) << "the overlay is drawn after the filters";
}

TEST(DesktopAppWithoutDisplay, SaysThereIsNoDisplay) {
    const int status = testing_display::ChildProcess::run([] {
        setenv("DISPLAY", ":9876", 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        std::string why;
        if (engine::DesktopApp::displayAvailable(&why) || why.empty()) {
            return 10;
        }
        engine::Engine engine;
        try {
            engine::DesktopApp app(engine, {});
        } catch (const std::runtime_error& e) {
            return std::string(e.what()).find("no display") != std::string::npos ? 0 : 11;
        }
        return 12;
    });
    EXPECT_EQ(status, 0) << "10: a display was reported, 11: the error does not say why, 12: a window opened";
}

} // namespace
