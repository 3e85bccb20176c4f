/*
 * Drives the settings menu by key, mouse, tap and controller, then checks which panels are active,
 * which widget has the focus and what was stored. The tests load the menu first, and those that
 * begin inside the settings open them next. Closing relies on the panel stack: Esc goes to the
 * panel shown last, and a panel that refuses it shields the ones below. Raw mouse and stick states
 * are followed by a frame before the result is read, because the engine acts on input as it steps.
 */
#include "scenes/SettingsMenuFixture.h"

#include "frontend/MenuPanel.h"
#include "frontend/PanelStack.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "scenes/builders/UiFactory.h"
#include "store/PrefKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::testing {
namespace {

// The desktop's ways through the settings menu: Esc, the mouse's hover and presses, and a
// controller's d-pad, stick and A, all fed through the engine's input.
class MenuHabits : public SettingsMenuTest {
protected:
    engine::GameObject& settingsRoot() const { return at("Canvas/Settings"); }
    engine::GameObject& frontButton() const { return at("Canvas/Front/SettingsButton"); }
    // Gives the focus as parent/name, because a bare "Toggle" or "Slider" does not tell which
    // settings row it belongs to. With no focus it returns "none", so a failed comparison still
    // prints something readable. The cast is there because find takes a non-const engine and this
    // helper is const.
    std::string focusedName() const {
        const engine::Selectable* s = engine::InputSource::find(const_cast<engine::Engine&>(engine))->focus.focused();
        if (s == nullptr) {
            return "none";
        }
        const engine::GameObject& o = s->gameObject();
        return o.parent() != nullptr ? o.parent()->name() + "/" + o.name() : o.name();
    }
    // A further panel opened over the settings, as a sub-page would be.
    engine::GameObject& openCredits() {
        engine::GameObject& credits = UiFactory::panel(at("Canvas"), "Credits", UiFactory::screenCentre,
                                                       UiFactory::screenSize, engine::Color::black()).gameObject();
        credits.addComponent<MenuPanel>();
        runFrames(1);
        return credits;
    }
};

TEST_F(MenuHabits, EscGoesBackOnePanelAndDoesNothingOnTheFront) {
    loadMenu();
    pressKey("escape");
    EXPECT_TRUE(frontButton().activeInHierarchy()) << "the front stays as it is";
    EXPECT_FALSE(settingsRoot().activeSelf());

    openSettings();
    engine::GameObject& credits = openCredits();
    // The two are the settings and the credits. The front takes no place in the count, which fits
    // with Esc having nothing to close there.
    ASSERT_EQ(PanelStack::find(engine.activeScene())->openCount(), 2u);
    pressKey("escape");
    EXPECT_FALSE(credits.activeSelf()) << "the panel shown last goes first";
    EXPECT_TRUE(settingsRoot().activeSelf());
    pressKey("escape");
    EXPECT_FALSE(settingsRoot().activeSelf()) << "then the settings, through their Back button";
    pressKey("escape");
    EXPECT_FALSE(settingsRoot().activeSelf());
    EXPECT_TRUE(frontButton().activeInHierarchy());

    // Opened again, Esc closes it again: the panel put itself back on the stack.
    openSettings();
    pressKey("escape");
    EXPECT_FALSE(settingsRoot().activeSelf());
}

TEST_F(MenuHabits, BackAndEscAreTheSameAndAPanelThatCannotBeLeftHoldsEsc) {
    loadMenu();
    openSettings();
    tap(widget("Back"));
    EXPECT_FALSE(settingsRoot().activeSelf());

    openSettings();
    engine::GameObject& credits = openCredits();
    credits.getComponent<MenuPanel>()->closable = false;
    pressKey("escape");
    // The second press matters: if a refused Esc took the credits off the stack while leaving them
    // visible, this one would reach the settings and close them.
    pressKey("escape");
    EXPECT_TRUE(credits.activeSelf());
    EXPECT_TRUE(settingsRoot().activeSelf()) << "Esc does not reach past it";
}

TEST_F(MenuHabits, ButtonsLightUnderTheMouseAndLookPressedWhileHeld) {
    loadMenu();
    openSettings();
    const engine::Button& back = *widget("Back").getComponent<engine::Button>();
    const engine::Vec2 onBack = centreOf(widget("Back"));
    // Parks the pointer away from Back first, so that the normal tint is seen before the hover
    // changes it.
    input().setMousePosition({1500, 900});
    runFrames(1);
    EXPECT_EQ(back.tint(), back.normalColor);
    input().setMousePosition(onBack + engine::Vec2{60, 0});  // over its caption: still the button
    runFrames(1);
    EXPECT_TRUE(back.hovered());
    EXPECT_EQ(back.tint(), back.hoverColor);
    EXPECT_FALSE(frontButton().getComponent<engine::Button>()->hovered()) << "the panel hides the front";

    input().beginTouch(0, onBack);  // the mouse's left button, as SdlInput reports it
    runFrames(1);
    EXPECT_EQ(back.tint(), back.pressedColor);
    input().endTouch(0, onBack);
    runFrames(1);
    EXPECT_FALSE(settingsRoot().activeSelf());
    // The pointer still rests where Back was, and the front is uncovered again, so this also
    // catches a hover carried over from the closed panel.
    EXPECT_TRUE(frontButton().getComponent<engine::Button>()->hovered() == false) << "nothing lit under the mouse";
}

TEST_F(MenuHabits, TheControllerWalksThePanelAndAPressesWhatItIsOn) {
    loadMenu();
    // With nothing focused yet, the first press only puts the focus on a widget; the second is the
    // first to move it.
    pressPad("dpdown");
    EXPECT_EQ(focusedName(), "Front/PlayButton") << "the front's top-left button";
    pressPad("dpdown");
    EXPECT_EQ(focusedName(), "Front/SettingsButton");
    pressPad("a");
    ASSERT_TRUE(settingsRoot().activeSelf());
    runFrames(1);
    EXPECT_EQ(focusedName(), "SettingsPanel/Back") << "the focus comes onto the panel that opened";

    pressPad("dpdown");
    EXPECT_EQ(focusedName(), "Music/Toggle");
    pressPad("a");
    EXPECT_EQ(raw().getInt(PrefKeys::musicCovers), 1);
    EXPECT_FALSE(musicSource().isPlaying());

    // The stick works like the d-pad: down to the slider, along it to make the look faster.
    input().setControllerAxis("lefty", -1);
    runFrames(1);
    input().setControllerAxis("lefty", 0);
    runFrames(1);
    input().setControllerAxis("lefty", -1);
    runFrames(1);
    input().setControllerAxis("lefty", 0);
    runFrames(1);
    EXPECT_EQ(focusedName(), "Sensitivity/Slider");
    pressPad("dpright");
    pressPad("dpright");
    EXPECT_NEAR(raw().getFloat(PrefKeys::sensor), 0.2f, 1e-4f) << "each step stored";
    EXPECT_NEAR(widget("Sensitivity/Slider").getComponent<engine::Slider>()->value(), 0.2f, 1e-4f);

    pressPad("dpdown");
    pressPad("dpright");
    pressPad("dpright");
    pressPad("a");
    EXPECT_EQ(focusedName(), "BloodColour/Option3");
    EXPECT_EQ(raw().getInt(PrefKeys::bloodColor), 3);

    // Back to the top and out.
    for (int i = 0; i < 3; ++i) {
        pressPad("dpup");
    }
    EXPECT_EQ(focusedName(), "Music/Toggle");
    pressPad("dpleft");
    pressPad("dpup");
    EXPECT_EQ(focusedName(), "SettingsPanel/Back");
    pressPad("a");
    EXPECT_FALSE(settingsRoot().activeSelf());
    // The focus needs a frame to follow the change of panel. It lands on the front's first button,
    // not on the settings button that opened the panel.
    runFrames(1);
    EXPECT_EQ(focusedName(), "Front/PlayButton") << "back on the front";
}

TEST_F(MenuHabits, TheFocusedWidgetIsTheOneDrawnWithTheRing) {
    loadMenu();
    openSettings();
    input().setMousePosition({10, 10});
    // The first press lands on Back and the second moves on to the music toggle, so Back has had
    // the focus and must have given it up.
    pressPad("dpdown");
    pressPad("dpdown");
    const auto& musicToggle = *widget("Music/Toggle").getComponent<engine::Toggle>();
    const auto& back = *widget("Back").getComponent<engine::Button>();
    EXPECT_TRUE(musicToggle.focused());
    EXPECT_FALSE(back.focused());
    // A tap hides it: the player has put the controller down.
    tap({10, 10});
    EXPECT_FALSE(musicToggle.focused());
    EXPECT_EQ(focusedName(), "none");
}

} // namespace
} // namespace vantrel::testing
