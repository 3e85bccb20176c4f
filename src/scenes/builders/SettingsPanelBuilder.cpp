/*
 * Builds the settings screen as one opaque backdrop holding a header, two sound toggles, a
 * sensitivity slider and a row of blood colour options. The behaviour component is added first,
 * because the sound and sensitivity rows store their controls in it and forward changes to it. The
 * blood row has its own component and toggle group. Listeners hold checked references, so an event
 * arriving after its target has gone is ignored. The Back button and the MenuPanel act on the
 * parent object, not on the panel.
 */
#include "scenes/builders/SettingsPanelBuilder.h"

#include "frontend/MenuPanel.h"
#include "frontend/PanelStack.h"
#include "frontend/Setting_Panel.h"
#include "frontend/blood_Effects.h"
#include "frontend/music_handler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/builders/UiFactory.h"
#include "store/BloodColors.h"
#include "store/LookSensitivity.h"

namespace vantrel {

namespace {
using engine::Vec2;

const engine::Color backdropColor{0.05f, 0.06f, 0.09f, 1};
const engine::Color settingsIconColor{0.85f, 0.88f, 0.95f, 1};
constexpr Vec2 panelCentre = UiFactory::screenCentre;
// Rows, relative to the panel's centre: icon, caption, control.
constexpr float iconX = -420;
// Captions start at one edge, whatever their length.
constexpr float captionLeft = -360;
// Captions are placed by centre: -360 plus half of 440 gives -140, so the box spans -360 to 80.
constexpr Vec2 captionBox{440, 56};
constexpr float controlX = 290;
constexpr Vec2 iconSize{64, 64};
constexpr Vec2 toggleSize{80, 80};
constexpr Vec2 sliderSize{520, 48};
constexpr float musicY = 260;
constexpr float soundY = 140;
constexpr float sensitivityY = 20;
constexpr float bloodY = -200;
// The blood options: a swatch above each one's box, its name below.
constexpr float optionSpacing = 160;
constexpr Vec2 optionBox{56, 56};
constexpr Vec2 swatchSize{120, 64};
constexpr float swatchAbove = 70;
} // namespace

// The result is the inner panel, but showing or hiding the screen goes through `parent`, which the
// Back button switches off.
engine::GameObject& SettingsPanelBuilder::build(engine::GameObject& parent, const SettingsContent& content, Music music) {
    PanelStack::in(parent.scene());
    // Centred on the screen wherever the menu put its panel root.
    const engine::Vec3 root = parent.transform().position();
    // Subtracting the parent's position cancels it out: a parent at the origin gets the full
    // screen centre as offset, and one already at the centre gets zero.
    engine::Image& backdrop = UiFactory::panel(parent, "SettingsPanel", panelCentre - Vec2{root.x, root.y},
                                               UiFactory::screenSize, backdropColor);
    engine::GameObject& panel = backdrop.gameObject();
    Setting_Panel& settings = addPanelBehaviour(panel, music);
    buildHeader(panel, parent, content);
    buildSoundRows(panel, settings, content);
    buildSensitivityRow(panel, settings, content);
    buildBloodRow(panel, content);
    return panel;
}

// The handler is returned as a Setting_Panel, so the rows are wired the same way whichever type
// was added. Only FlagOnly selects music_handler.
Setting_Panel& SettingsPanelBuilder::addPanelBehaviour(engine::GameObject& panel, Music music) {
    if (music == Music::FlagOnly) {
        return panel.addComponent<music_handler>();
    }
    return panel.addComponent<Setting_Panel>();
}

void SettingsPanelBuilder::buildHeader(engine::GameObject& panel, engine::GameObject& parent, const SettingsContent& content) {
    icon(panel, "TitleIcon", {-260, 430}, {80, 80}, "cog");
    UiFactory::label(panel, "Title", {40, 430}, content.title, 72);

    // Hiding the parent takes the panel with it. The reference is held by the lambda because the
    // button can be pressed long after the build.
    engine::Ref<engine::GameObject> shown = &parent;
    engine::Button& back = UiFactory::button(panel, "Back", {-760, 440}, {260, 96}, content.back, [shown] {
        if (shown) {
            shown->setActive(false);
        }
    });
    // The caption makes room for the arrow.
    back.gameObject().child(0).transform().setLocalPosition({30, 0, 0});
    icon(back.gameObject(), "Icon", {-82, 0}, {48, 48}, "back");
    // On the parent, since that is the object Back closes; the same button is registered as the
    // panel's way out.
    auto& menuPanel = parent.addComponent<MenuPanel>();
    menuPanel.backButton = &back;
}

void SettingsPanelBuilder::buildSoundRows(engine::GameObject& panel, Setting_Panel& settings, const SettingsContent& content) {
    // Copied into both listeners, so they test whether the settings component still exists before
    // calling it.
    engine::Ref<Setting_Panel> ref = &settings;
    auto toggleIn = [](engine::GameObject& row) -> engine::Toggle& {
        auto& toggle = UiFactory::node(row, "Toggle", {controlX, 0}).addComponent<engine::Toggle>();
        toggle.size = toggleSize;
        return toggle;
    };
    engine::Toggle& music = toggleIn(row(panel, "Music", musicY, "music", content.music));
    // The new state is dropped here because the handler takes no argument; the component is given
    // the toggles themselves at the end of this function.
    music.addListener([ref](bool) {
        if (ref) {
            ref->valuechangedSound();
        }
    });
    engine::Toggle& sound = toggleIn(row(panel, "Sound", soundY, "volume-up", content.sound));
    sound.addListener([ref](bool) {
        if (ref) {
            ref->valuechangedMusic();
        }
    });
    settings.music = &music;
    settings.sound = &sound;
}

void SettingsPanelBuilder::buildSensitivityRow(engine::GameObject& panel, Setting_Panel& settings,
                                               const SettingsContent& content) {
    engine::GameObject& line = row(panel, "Sensitivity", sensitivityY, "crosshairs", content.sensitivity);
    auto& slider = UiFactory::node(line, "Slider", {controlX, 0}).addComponent<engine::Slider>();
    slider.size = sliderSize;
    // The slider works directly in sensitivity units, so its limits come from LookSensitivity and
    // need no conversion.
    slider.minValue = LookSensitivity::lowest;
    slider.maxValue = LookSensitivity::highest;
    // Moves are kept only while the player holds the slider, by finger, mouse or controller.
    engine::Ref<Setting_Panel> ref = &settings;
    // The handler takes a number: 1 when the slider is grabbed and 0 when it is let go.
    slider.addPressListener([ref](bool held) {
        if (ref) {
            ref->valuechangedsens(held ? 1 : 0);
        }
    });
    settings.slidder = &slider;
    // Half of 520 is 260, which puts the two end captions at x = 30 and x = 550, under the ends of
    // the slider.
    const float ends = sliderSize.x / 2;
    UiFactory::label(line, "Slower", {controlX - ends, -46}, content.slower, 24);
    UiFactory::label(line, "Faster", {controlX + ends, -46}, content.faster, 24);
}

void SettingsPanelBuilder::buildBloodRow(engine::GameObject& panel, const SettingsContent& content) {
    engine::GameObject& line = row(panel, "BloodColour", bloodY, "tint", content.bloodColor);
    auto& group = line.addComponent<engine::ToggleGroup>();
    auto& blood = line.addComponent<blood_Effects>();
    engine::Ref<blood_Effects> ref = &blood;
    // Centres the options on controlX for whatever count there is. With four options, for example,
    // the first would be at 290 - 240 = 50 and the others at 210, 370 and 530.
    const float first = controlX - optionSpacing * static_cast<float>(BloodColors::count - 1) / 2;
    // The index ties everything together: tint, name, the argument of effectfUN and the place in
    // blood_color. The content must therefore supply a name for each colour, in the same order as
    // BloodColors.
    for (int i = 0; i < BloodColors::count; ++i) {
        const std::string name = "Option" + std::to_string(i);
        const Vec2 at{first + optionSpacing * static_cast<float>(i), 0};
        auto& option = UiFactory::node(line, name, at).addComponent<engine::Toggle>();
        option.size = optionBox;
        // The swatch and the name press the option too: they are its children.
        const engine::Color swatch = BloodColors::tint(i).value_or(engine::Color::white());
        UiFactory::panel(option.gameObject(), "Swatch", {0, swatchAbove}, swatchSize, swatch);
        UiFactory::label(option.gameObject(), "Name", {0, -58}, content.bloodOptions[static_cast<std::size_t>(i)], 24);
        group.add(option);
        // `i` is captured by value, so each option keeps its own index after the loop ends. The
        // state passed in is ignored.
        option.addListener([ref, i](bool) {
            if (ref) {
                ref->effectfUN(i);
            }
        });
        // Appended in loop order, so position i in the list is option i.
        blood.blood_color.emplace_back(&option);
    }
}

// Makes the left part of a row only. The line is returned so that the caller can add the control
// as its child, at offsets measured from the row.
engine::GameObject& SettingsPanelBuilder::row(engine::GameObject& panel, const std::string& name, float y,
                                              const std::string& sprite, const std::string& caption) {
    engine::GameObject& line = UiFactory::node(panel, name, {0, y});
    icon(line, "Icon", {iconX, 0}, iconSize, sprite);
    engine::Text& label = UiFactory::label(line, "Caption", {captionLeft + captionBox.x / 2, 0}, caption, 40,
                                           engine::TextAlign::Left);
    label.size = captionBox;
    return line;
}

// A panel image in the shared icon tint with a sprite set on it; `at` is relative to whichever
// parent is passed, such as a row or the Back button.
engine::GameObject& SettingsPanelBuilder::icon(engine::GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                                               const std::string& sprite) {
    engine::Image& image = UiFactory::panel(parent, name, at, size, settingsIconColor);
    image.sprite = sprite;
    return image.gameObject();
}

} // namespace vantrel
