/*
 * Renders small scenes through a real window and judges them by single pixels of the screenshot. A
 * test builds its scene in the parent's engine, then run() forks a child that opens the window,
 * renders some frames and saves a PNG, which the parent reads back. The child works on a copy of
 * the engine, so nothing it changes comes back and a test can alter its scene and run again. For
 * the same reason the parent sets engine.screen() itself before it projects world points to
 * pixels. The last test needs no display and checks how the lack of one is reported.
 */
#include "platform/app/DesktopApp.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/kits/camerafilter/ColorFilter.h"
#include "platform/render/Billboard.h"
#include "platform/render/Decal.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PointLight.h"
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

// A third of the 1920 x 1080 reference in which overlay canvases are laid out, so a panel 300
// units wide covers 100 pixels.
constexpr int width = 640;
constexpr int height = 360;

struct Rgb {
    int r, g, b;
};
// Takes y from the bottom, as worldToScreenPoint gives it, while picture rows count from the top:
// y 0 reads row 359 of 360. A pixel holds red above green above blue, so 0x336699 gives 51, 102
// and 153. Red is not masked and relies on the top byte being zero.
Rgb rgbAt(const Picture& p, int x, int yFromBottom) {
    const std::uint32_t v = p.pixel(x, p.height() - 1 - yFromBottom);
    return {static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
}

// Real OpenGL under Xvfb (Mesa's software renderer is enough for 3.3 core).
class GlRendererOnDisplay : public testing::Test {
protected:
    // Runs once per suite, not per test. The suite of the derived fixture goes through it as well
    // and puts a new display into the same static pointer after the first suite has reset it.
    static void SetUpTestSuite() { display = std::make_unique<testing_display::VirtualDisplay>(); }
    static void TearDownTestSuite() { display.reset(); }

    void SetUp() override {
        // A machine without Xvfb skips the tests, but an Xvfb that is there and does not come up
        // fails them.
        if (display->missingXvfb()) {
            GTEST_SKIP() << "Xvfb is not installed: " << display->problem();
        }
        ASSERT_TRUE(display->ready()) << display->problem();
        // The process id and the test name keep test programs running side by side, and tests of
        // one program, from reading each other's picture.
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
    // The place is a world position although the panel is a child of the canvas; only the size
    // goes through the canvas's scale. On an overlay canvas both are in reference pixels, and the
    // place is the panel's centre.
    engine::Image& panel(engine::Canvas& on, engine::Vec3 at, engine::Vec2 size, Color color) {
        GameObject& o = engine.createObject("panel", &on.gameObject());
        o.transform().setPosition(at);
        auto& image = o.addComponent<engine::Image>();
        image.size = size;
        image.color = color;
        return image;
    }
    // Opens a window, runs a few frames and reads back the screenshot of the last one.
    Picture run(int frames = 3) {
        // The child inherits the engine as it stands at this moment, so the scene must be complete
        // before run() is called. The picture comes back through the file because the child's
        // memory is lost when it exits.
        const int status = testing_display::ChildProcess::run([&] {
            engine::DesktopApp app(engine, engine::DesktopApp::Options{width, height, false, false, false});
            return app.run(frames, shot);
        });
        EXPECT_EQ(status, 0) << "the window run failed; its reason is on stderr";
        // The failed expectation above does not end the test. Callers therefore assert the
        // picture's width before they read a pixel, which stops them at this empty picture.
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
    // The text is a child of the panel and keeps its default place, so it lies on the panel, which
    // spans about 33 to 167 pixels across and 300 to 340 up.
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
    // High enough on the left edge to miss both the box and the panel. The sky's 0.2 is 51 of 255.
    const Rgb sky = rgbAt(p, 5, 150);
    EXPECT_NEAR(sky.r, 51, 2);

    // The label's panel: 1920x1080 reference pixels scaled by a third.
    const Rgb panelEdge = rgbAt(p, 36, 302);
    EXPECT_EQ(panelEdge.b, 255);
    EXPECT_EQ(panelEdge.r, 0);
    // Blue has no red and white has it in full, so red alone tells letters from panel. The scanned
    // 120 x 40 pixels lie within the panel, which makes 4800 in all to share between the two
    // counts.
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
    // The walls are 2 m from the eye and the sphere is 6 m away. If inner faces were drawn, red
    // would cover both the sphere in the centre and the sky in the corner.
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
    // Shrinks the panel's 60 units to 0.6 m but leaves its place alone, since that is set in world
    // coordinates.
    world.transform().setLocalScale({0.01f, 0.01f, 0.01f});
    panel(world, {2, 1, 0}, {60, 60}, Color::green());

    const Picture p = run();
    ASSERT_EQ(p.width(), width);
    // No window was opened in this process, so the camera must be told the picture's size before
    // it can give pixels that match.
    engine.screen() = {width, height};
    const engine::Vec3 at = eye.worldToScreenPoint({2, 1, 0});
    const Rgb c = rgbAt(p, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.r, 0);
    // The panel reaches about 19 pixels to each side of its centre, so 40 is well clear of it.
    const Rgb beside = rgbAt(p, static_cast<int>(at.x) + 40, static_cast<int>(at.y));
    EXPECT_NE(beside.g, 255) << "60 units at a scale of 0.01 is 0.6 m wide, about 37 pixels at 5 m";
}

TEST_F(GlRendererOnDisplay, CameraFiltersTintTheViewButNotTheOverlay) {
    engine::Camera& eye = cameraAt({0, 0, -5});
    // Pure red takes all the green out of white, so the green channel shows what went through the
    // filter: 0 in the sky, 255 on a panel drawn later.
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

// A grey floor seen from above and behind, a box standing on it, nothing else.
class LitGroundOnDisplay : public GlRendererOnDisplay {
protected:
    void SetUp() override {
        // A skip or a failed assertion in there returns only from the base method. The scene below
        // is then still built, and gtest leaves out the test body.
        GlRendererOnDisplay::SetUp();
        eye = &cameraAt({0, 6, -9});
        eye->transform().setEulerAngles({30, 0, 0});
        GameObject& ground = engine.createObject("ground");
        // One unit high and centred at -0.5, the ground has its top at y = 0, so tests name points
        // on it with a y of 0.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.transform().setLocalScale({30, 1, 30});
        auto& floor = ground.addComponent<engine::MeshRenderer>();
        floor.color = {0.6f, 0.6f, 0.6f, 1};
        // Leaves the boxes that a test adds as the only casters.
        floor.castShadows = false;
        look = &engine.createObject("look").addComponent<engine::SceneLighting>();
        look->skyColor = Color::black();
        look->ambientColor = {0.2f, 0.2f, 0.2f, 1};
    }
    Rgb groundAt(const Picture& p, engine::Vec3 world) {
        engine.screen() = {width, height};
        const engine::Vec3 at = eye->worldToScreenPoint(world);
        return rgbAt(p, static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // Both belong to objects in the engine and are set in SetUp. Tests keep using them after a
    // run, to project points or to change the lighting for a second picture.
    engine::Camera* eye = nullptr;
    engine::SceneLighting* look = nullptr;
};

TEST_F(LitGroundOnDisplay, TheSunsShadowFallsBesideTheBoxWhileShadowsAreOn) {
    auto& box = engine.createObject("box").addComponent<engine::MeshRenderer>();
    box.transform().setPosition({0, 1, 0});
    box.transform().setLocalScale({1, 2, 1});
    GameObject& sun = engine.createObject("sun");
    sun.transform().setEulerAngles({50, 90, 0});  // down and to the right
    sun.addComponent<engine::Light>();
    // The box is 2 m high and the light falls at 50 degrees, so the shadow reaches 2 / tan 50,
    // about 1.7 m, past its side: from x = 0.5 to about 2.2. The first point lies in it, the
    // second on the side facing the sun.
    const engine::Vec3 behind{1.4f, 0, 0};
    const engine::Vec3 aside{-1.4f, 0, 0};

    const Picture shadowed = run();
    ASSERT_EQ(shadowed.width(), width);
    EXPECT_LT(groundAt(shadowed, behind).r + 40, groundAt(shadowed, aside).r) << "the ground behind the box is in its shadow";
    // The only change between the two pictures, since the first run left this process's engine as
    // it was.
    look->shadows.enabled = false;
    const Picture plain = run();
    ASSERT_EQ(plain.width(), width);
    EXPECT_NEAR(groundAt(plain, behind).r, groundAt(plain, aside).r, 3) << "without shadows both are lit alike";
    EXPECT_NEAR(groundAt(plain, aside).r, groundAt(shadowed, aside).r, 3) << "a shadow takes nothing from lit ground";
}

// Stands still until the shadow map keeps it among the settled casters, then walks off in five
// steps of 0.6 m.
class WalkOffLater : public engine::Behaviour {
public:
    void onUpdate() override {
        // The count is raised first, so updates 20 to 24 move the object: 5 x 0.6 is 3 m, which
        // takes the box below from z = -1 to z = 2.
        if (++frames >= 20 && frames < 25) {
            transform().setPosition(transform().position() + engine::Vec3{0, 0, 0.6f});
        }
    }
    int frames = 0;
};

TEST_F(LitGroundOnDisplay, ACasterThatMovesTakesItsShadowAlongAndLeavesTheOthers) {
    auto box = [&](engine::Vec3 at) -> GameObject& {
        auto& m = engine.createObject("box").addComponent<engine::MeshRenderer>();
        m.transform().setPosition(at);
        return m.gameObject();
    };
    // Both boxes are 1 m high, so their shadows reach 1 / tan 50, about 0.84 m, beyond the side
    // away from the sun: x from -2 to about -1.16 for this one, and from 2.5 to about 3.34 for the
    // one that walks.
    box({-2.5f, 0.5f, 0});
    box({2, 0.5f, -1}).addComponent<WalkOffLater>();
    GameObject& sun = engine.createObject("sun");
    sun.transform().setEulerAngles({50, 90, 0});
    sun.addComponent<engine::Light>();

    // The walk ends with update 24, so the picture is taken a few frames after the caster has come
    // to rest again.
    const Picture p = run(27);
    ASSERT_EQ(p.width(), width);
    // No shadow comes near this point, so it gives the brightness of ground in full sun.
    const int lit = groundAt(p, {0, 0, 3.5f}).r;
    EXPECT_LT(groundAt(p, {-1.6f, 0, 0}).r + 40, lit) << "the box that stood still keeps its shadow";
    EXPECT_LT(groundAt(p, {2.9f, 0, 2}).r + 40, lit) << "the moved box casts where it is now";
    EXPECT_NEAR(groundAt(p, {2.9f, 0, -1}).r, lit, 4) << "not where it stood";
    // The steps at z = 0.2 and z = 0.8 both shaded this point, while the final shadow covers only
    // z from 1.5 to 2.5. A stale shadow from the walk would show here.
    EXPECT_NEAR(groundAt(p, {2.9f, 0, 0.5f}).r, lit, 4) << "nor where it passed";
}

TEST_F(LitGroundOnDisplay, APointLightBrightensOnlyTheGroundWithinItsRange) {
    GameObject& lamp = engine.createObject("lamp");
    lamp.transform().setPosition({0, 1, 0});
    auto& light = lamp.addComponent<engine::PointLight>();
    light.color = Color::white();
    light.range = 4;

    const Picture p = run();
    ASSERT_EQ(p.width(), width);
    // The first point is 1 m below the lamp. The second is sqrt(36 + 1 + 9), about 6.8 m, away and
    // so beyond the range of 4. The scene has no sun that could light either.
    const Rgb under = groundAt(p, {0, 0, 0});
    const Rgb far = groundAt(p, {6, 0, 3});
    EXPECT_NEAR(far.r, 31, 3) << "out of reach only the ambient light: 0.6 x 0.2";
    // Multiplying before dividing keeps the factor of 1.7 in whole numbers: 31 x 17 / 10 is 52.
    EXPECT_GT(under.r, far.r * 17 / 10) << "nearly twice as bright right under it";
}

TEST_F(GlRendererOnDisplay, TheSkyDarkensFromTheHorizonUpWhereNothingIsDrawn) {
    engine::Camera& eye = cameraAt({0, 0, 0});
    eye.transform().setEulerAngles({-20, 0, 0});  // a little up
    auto& look = engine.createObject("look").addComponent<engine::SceneLighting>();
    look.skyColor = {0.8f, 0.8f, 0.8f, 1};
    look.zenithColor = {0, 0, 0.4f, 1};
    auto& box = engine.createObject("box").addComponent<engine::MeshRenderer>();
    box.color = Color::red();
    box.emissive = true;
    // 5 x tan 20 is about 1.8, which puts the box in the middle of a view turned 20 degrees up.
    box.transform().setPosition({0, 1.8f, 5});

    const Picture p = run();
    ASSERT_EQ(p.width(), width);
    const Rgb low = rgbAt(p, 20, 5);
    const Rgb high = rgbAt(p, 20, height - 5);
    EXPECT_GT(low.r, high.r + 60) << "pale at the horizon, dark blue above";
    EXPECT_LT(high.r, high.b);
    const Rgb centre = rgbAt(p, width / 2, height / 2);
    EXPECT_EQ(centre.r, 255) << "the box covers the sky, at its own colour: it glows";
    EXPECT_EQ(centre.b, 0);
}

TEST_F(GlRendererOnDisplay, SpritesAreRoundOrSoftAndGlowsAddUp) {
    cameraAt({0, 0, -5});
    engine.createObject("look").addComponent<engine::SceneLighting>().skyColor = {0.2f, 0.2f, 0.2f, 1};
    auto sprite = [&](engine::Vec3 at, engine::SpriteShape shape, engine::SpriteBlend blend) -> engine::Billboard& {
        GameObject& o = engine.createObject("sprite");
        o.transform().setPosition(at);
        auto& b = o.addComponent<engine::Billboard>();
        // The rim is 1 m from the middle. A point 0.85 across and 0.85 up is still inside the
        // square, but about 1.2 from the middle and so outside the rim.
        b.size = {2, 2};
        b.shape = shape;
        b.blend = blend;
        return b;
    };
    // Tells the two blends apart: half grey added to the sky's 51 gives about 179, while alpha
    // blending at full alpha would leave 128.
    sprite({-2.5f, 0, 0}, engine::SpriteShape::Soft, engine::SpriteBlend::Additive).color = {0.5f, 0.5f, 0.5f, 1};
    sprite({2.5f, 0, 0}, engine::SpriteShape::Round, engine::SpriteBlend::Alpha).color = Color::green();

    const Picture p = run();
    ASSERT_EQ(p.width(), width);
    engine.screen() = {width, height};
    auto at = [&](engine::Vec3 world) {
        const engine::Vec3 s = engine.scenes().active().find("camera")->getComponent<engine::Camera>()->worldToScreenPoint(world);
        return rgbAt(p, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    const Rgb glowMiddle = at({-2.5f, 0, 0});
    EXPECT_NEAR(glowMiddle.r, 51 + 128, 4) << "added to the grey behind it";
    EXPECT_LT(at({-2.5f + 0.7f, 0, 0}).r, glowMiddle.r - 50) << "and fading towards its rim";
    EXPECT_EQ(at({-2.5f + 0.85f, 0.85f, 0}).r, 51) << "nothing in the corners of its square";
    EXPECT_EQ(at({2.5f + 0.6f, 0, 0}).g, 255) << "a round mark is solid within its rim";
    EXPECT_EQ(at({2.5f + 0.85f, 0.85f, 0}).g, 51) << "and its square's corners are left out";
}

TEST(DesktopAppWithoutDisplay, SaysThereIsNoDisplay) {
    // The environment is changed in the child only, so later tests keep their own display. The
    // codes 10 to 12 stay clear of the 3 that ChildProcess gives for an exception and of 128 and
    // up for signals.
    const int status = testing_display::ChildProcess::run([] {
        setenv("DISPLAY", ":9876", 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        std::string why;
        // Code 10 also stands for a refusal that gives no reason.
        if (engine::DesktopApp::displayAvailable(&why) || why.empty()) {
            return 10;
        }
        engine::Engine engine;
        try {
            // An exception of another standard type passes the handler below and ends as status 3.
            engine::DesktopApp app(engine, {});
        } catch (const std::runtime_error& e) {
            return std::string(e.what()).find("no display") != std::string::npos ? 0 : 11;
        }
        return 12;
    });
    EXPECT_EQ(status, 0) << "10: a display was reported, 11: the error does not say why, 12: a window opened";
}

} // namespace
