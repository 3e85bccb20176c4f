/*
 * Builds the heads-up display of a mission: touch controls, ammunition and health readouts, the
 * weapon switch, hit markers, indicator templates and the objective dialog. What other code must
 * reach is left in ChapterSceneParts, and the steps also use it among themselves, so the controls
 * and readouts must exist before the weapon switch. The player is not needed while the display is
 * built; connectPlayer ties the two together afterwards. Much of the display starts hidden or with
 * empty text, to be shown and filled during play.
 */
#include "scenes/builders/MissionHudBuilder.h"

#include "combat/GunSwipeTouchScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/kits/fps/SimpleCrosshair.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/TouchButton.h"
#include "platform/kits/touch/TouchJoystick.h"
#include "platform/kits/touch/TouchLookArea.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/builders/UiFactory.h"
#include "scenes/runtime/ControlActions.h"
#include "scenes/runtime/PointerLockDuringPlay.h"
#include "scenes/runtime/DamageDirectionIndicator.h"
#include "scenes/runtime/HudReadouts.h"
#include "scenes/runtime/KillCameraHud.h"
#include "store/ChapterWeaponTable.h"

namespace vantrel {

namespace {
namespace names = engine::touch::names;
using engine::Vec2;

const engine::Color controlColor{0.9f, 0.9f, 0.95f, 0.22f};
const engine::Color knobColor{0.9f, 0.9f, 0.95f, 0.5f};
const engine::Color markerColor{1.0f, 0.25f, 0.2f, 0.9f};
const engine::Color dialogColor{0.05f, 0.07f, 0.1f, 0.75f};
// Fully transparent, for a panel that must take touches without being seen.
const engine::Color clear{0, 0, 0, 0};
const engine::Color iconColor{0.85f, 0.8f, 0.6f, 0.9f};
const Vec2 iconAt{1640, 930};
constexpr float lookScale = 1.0f;
constexpr float joystickRadius = 150;
// The box for readouts written during play, set by hand because their text is empty when they are
// built.
const Vec2 readoutSize{160, 56};
const engine::Color hitColor{0.95f, 0.12f, 0.08f, 0.85f};
constexpr int hitMarkerCount = 4;
const engine::Color iconTint{1, 1, 1, 0.85f};
// Of a touch button's side: its icon above a caption, or alone.
constexpr float hudIconShare = 0.42f;
// Larger than the share above, since without a caption the icon has the whole face to itself.
constexpr float aloneIconShare = 0.55f;
constexpr float readoutIconSide = 40;
} // namespace

// Each step adds its objects after those of the step before, and both drawing and touches depend
// on that order. Moving a step can also leave a later one with an empty ref in parts.
void MissionHudBuilder::build(engine::Scene& scene, const ChapterContent::Texts& texts, ChapterSceneParts& parts) {
    engine::Canvas& hud = UiFactory::overlay(scene, "HUD", 0);
    // Played with the controller's own buttons; its A must never press a HUD button.
    hud.controllerFocus = false;
    engine::GameObject& canvas = hud.gameObject();
    // Gets the canvas now and the crosshair later, in connectPlayer, because the crosshair belongs
    // to the player.
    parts.killCameraHud = &canvas.addComponent<KillCameraHud>();
    parts.killCameraHud->hud = &hud;
    // First in the canvas: the look area under everything else catches only what nothing covers.
    buildControls(canvas, parts);
    buildReadouts(canvas, texts, parts);
    buildWeaponSwitch(canvas, texts, parts);
    buildHitMarkers(canvas, parts);
    // Copies of the indicators go here; the objective dialog sits 132.4 above its centre.
    parts.indicatorParent = &UiFactory::node(canvas, "Indicators", UiFactory::screenCentre);
    buildIndicatorTemplates(canvas, parts);
    buildObjectiveDialog(canvas, texts, parts);
}

void MissionHudBuilder::buildControls(engine::GameObject& canvas, ChapterSceneParts& parts) {
    // One group holds every touch control, so they are shown and hidden together. It starts off,
    // and buildWeaponSwitch later adds the key bindings to the same object.
    engine::GameObject& group = UiFactory::node(canvas, "PlayerController", {0, 0});
    group.setActive(false);
    parts.playerController = &group;

    // Centred at 1440 with a width of 960, the area covers 960 to 1920, the right half of the
    // screen, over the full height. The joystick at the left stays outside it, while the buttons
    // on the right are added later and so lie above it.
    engine::Image& look = UiFactory::panel(group, "LookArea", {1440, 540}, {960, 1080}, clear);
    auto& area = look.gameObject().addComponent<engine::touch::TouchLookArea>();
    area.size = look.size;
    area.scale = lookScale;

    // The image is a square of twice the radius, 300 by 300, so its edge matches the reach of the
    // stick. The knob is its child and rests at the centre.
    engine::Image& stick = UiFactory::panel(group, "Joystick", {260, 260}, {2 * joystickRadius, 2 * joystickRadius},
                                            controlColor);
    auto& joystick = stick.gameObject().addComponent<engine::touch::TouchJoystick>();
    joystick.radius = joystickRadius;
    joystick.knob = &UiFactory::panel(stick.gameObject(), "Knob", {0, 0}, {110, 110}, knobColor).gameObject();

    // The control name is what links a button to its action; the object name, the sprite and the
    // caption affect only how it is found and how it looks.
    touchButton(group, "FireButton", names::fire, {1720, 300}, 210, "crosshairs", "FIRE");
    touchButton(group, "ZoomButton", names::zoom, {1500, 170}, 130, "target", "ZOOM");
    touchButton(group, "JumpButton", names::jump, {1800, 560}, 130, "arrow-up", "JUMP");
    touchButton(group, "GrenadeButton", names::grenade, {1560, 470}, 130, "bomb", "GRENADE");
    // The pause button presses "Pause", which the manager's control actions answer.
    touchButton(group, "PauseButton", names::pause, {1840, 1010}, 100, "pause", "");
}

// Every icon made here is a square object named "Icon". Where one has to be told apart by name,
// the caller gives it a named parent.
engine::Image& MissionHudBuilder::icon(engine::GameObject& parent, Vec2 at, float side, const std::string& sprite) {
    engine::Image& image = UiFactory::panel(parent, "Icon", at, {side, side}, iconTint);
    image.sprite = sprite;
    return image;
}

// Everything on the face scales with the size. At 210 the icon is 88.2 wide and raised by 21, and
// the caption has a font size of 27.3 and sits 63 below the centre, clear of the icon. Without a
// caption the icon is centred: 55 wide on a button of 100.
void MissionHudBuilder::touchButton(engine::GameObject& group, const std::string& name, std::string_view control,
                                    Vec2 at, float size, const std::string& sprite, const std::string& caption) {
    engine::Image& face = UiFactory::panel(group, name, at, {size, size}, controlColor);
    auto& button = face.gameObject().addComponent<engine::touch::TouchButton>();
    button.buttonName = std::string(control);
    button.size = {size, size};
    // The icon reads at a glance; the small caption under it says it in words.
    if (caption.empty()) {
        icon(face.gameObject(), {0, 0}, size * aloneIconShare, sprite);
        return;
    }
    icon(face.gameObject(), {0, size * 0.1f}, size * hudIconShare, sprite);
    UiFactory::label(face.gameObject(), "Caption", {0, -size * 0.3f}, caption, size * 0.13f);
}

// Creates the labels and hands them to HudReadouts, some of them also to parts. Both titles are
// passed along, though the caption starts with the ammunition one.
void MissionHudBuilder::buildReadouts(engine::GameObject& canvas, const ChapterContent::Texts& texts,
                                      ChapterSceneParts& parts) {
    auto& readouts = canvas.addComponent<HudReadouts>();
    readouts.ammoTitle = texts.ammo;
    readouts.grenadesTitle = texts.grenadesLeft;
    readouts.ammoCaption = &UiFactory::label(canvas, "AmmoCaption", {1720, 110}, texts.ammo, 24);
    UiFactory::label(canvas, "HealthCaption", {200, 1060}, texts.health, 24);
    // Wrapped in a node of its own because the helper names its image "Icon", which would give the
    // canvas two children of the same name.
    icon(UiFactory::node(canvas, "AmmoIcon", {1590, 60}), {0, 0}, readoutIconSide, "ammo");
    icon(UiFactory::node(canvas, "HealthIcon", {90, 1020}), {0, 0}, readoutIconSide, "heart");
    // The stages switch the group on; the manager hides it while a panel is up.
    engine::GameObject& counter = UiFactory::node(canvas, "EnemyCounter", {960, 1000});
    counter.setActive(false);
    UiFactory::label(counter, "Caption", {0, 28}, texts.enemiesLeft, 26);
    parts.enemyCounter = &UiFactory::label(counter, "Count", {0, -14}, "", 44);

    parts.ammoLabel = &UiFactory::label(canvas, "AmmoLabel", {1700, 60}, "", 40);
    parts.ammoLabel->size = readoutSize;
    parts.healthLabel = &UiFactory::label(canvas, "HealthLabel", {200, 1020}, "", 40);
    // The same text objects as in parts, so the readouts and any other user of parts write to one
    // label, not to copies.
    readouts.rounds = parts.ammoLabel;
    readouts.health = parts.healthLabel;
    readouts.spare = &UiFactory::label(canvas, "SpareLabel", {1810, 56}, "", 26, engine::TextAlign::Left);
    readouts.spare->size = readoutSize;
    readouts.grenadesLeft = &UiFactory::label(canvas, "GrenadeCount", {1720, 60}, "", 40);
    // The grenade count lies almost exactly over the ammunition label, at 1720 against 1700, so it
    // has to be hidden while that one is shown.
    readouts.grenadesLeft->gameObject().setActive(false);
    parts.readouts = &readouts;
    // Empty unless the level carries a mission clock.
    parts.clockLabel = &UiFactory::label(canvas, "ClockLabel", {960, 900}, "", 40);
}

// Needs parts.playerController and parts.readouts, which buildControls and buildReadouts set;
// neither is checked here.
void MissionHudBuilder::buildWeaponSwitch(engine::GameObject& canvas, const ChapterContent::Texts& texts,
                                          ChapterSceneParts& parts) {
    engine::GameObject& panel = UiFactory::node(canvas, "WeaponSwitch", iconAt);
    auto& swipe = panel.addComponent<GunSwipeTouchScript>();
    // One icon per model the shop can hand the player; the script shows the one in hand.
    auto weaponIcon = [&panel](const std::string& name) {
        // The weapon's name serves as object name, sprite name and caption at once, so the icon
        // set needs a picture under exactly that name.
        engine::Image& image = UiFactory::panel(panel, name, {0, 0}, {180, 70}, iconColor);
        image.sprite = name;
        UiFactory::label(image.gameObject(), "Name", {0, -50}, name, 22);
        // All the icons share one place, so they start hidden and would overlap if more than one
        // were shown.
        image.gameObject().setActive(false);
        return engine::Ref<engine::GameObject>(&image.gameObject());
    };
    // Icons are added in table order, so entry i of the list belongs to pistol i of
    // ChapterWeaponTable. The assault list below is filled the same way, and skipping an entry
    // would shift the ones after it.
    for (int i = 0; i < ChapterWeaponTable::pistolCount; ++i) {
        swipe.pistal.push_back(weaponIcon(std::string(ChapterWeaponTable::pistol(i, 0)->name)));
    }
    for (int i = 0; i < ChapterWeaponTable::assaultCount; ++i) {
        swipe.riffle.push_back(weaponIcon(std::string(ChapterWeaponTable::assault(i, 0)->name)));
    }
    engine::Ref<GunSwipeTouchScript> ref = &swipe;
    // The icon is 180 wide and reaches 90 to either side; the buttons are 70 wide at 140, from 105
    // to 175, which leaves 15 between them.
    engine::Button& previous = UiFactory::button(panel, "Previous", {-140, 0}, {70, 70}, "", [ref] {
        if (ref) {
            ref->LeftWeaponChange();
        }
    });
    icon(previous.gameObject(), {0, 0}, 70 * aloneIconShare, "previous");
    engine::Button& next = UiFactory::button(panel, "Next", {140, 0}, {70, 70}, "", [ref] {
        if (ref) {
            ref->RightWeaponChange();
        }
    });
    icon(next.gameObject(), {0, 0}, 70 * aloneIconShare, "next");
    // The keyboard's and the controller's weapon keys are those two buttons during play.
    auto& keys = parts.playerController->addComponent<ControlActions>();
    // The bindings live on the controls group but call the same two methods as the buttons, so
    // keys and touches change weapons in the same way.
    keys.bind(std::string(names::weaponPrevious), [ref] {
        if (ref) {
            ref->LeftWeaponChange();
        }
    });
    keys.bind(std::string(names::weaponNext), [ref] {
        if (ref) {
            ref->RightWeaponChange();
        }
    });
    parts.weaponSwitch = ref;
    // Made with the same helper but kept out of the weapon lists, so stepping through those does
    // not reach it; the readouts hold it instead. The helper captions it with its name, which is
    // then replaced by the chapter's own text.
    engine::Ref<engine::GameObject> grenade = weaponIcon("Grenade");
    grenade->findChild("Name")->getComponent<engine::Text>()->text = texts.grenade;
    parts.readouts->weaponSwitch = ref;
    parts.readouts->grenadeIcon = grenade;
}

void MissionHudBuilder::buildHitMarkers(engine::GameObject& canvas, ChapterSceneParts& parts) {
    // The markers are children of a node at the screen centre, so the indicator can place their
    // pieces by offsets from there.
    engine::GameObject& ring = UiFactory::node(canvas, "DamageIndicator", UiFactory::screenCentre);
    for (int i = 0; i < hitMarkerCount; ++i) {
        engine::GameObject& marker = UiFactory::node(ring, "Hit" + std::to_string(i), {0, 0});
        // A short arc: the middle piece larger, placed along the ring by the indicator.
        for (const float side : {22.0f, 30.0f, 22.0f}) {
            UiFactory::panel(marker, "Piece", {0, 0}, {side, side}, hitColor);
        }
        marker.setActive(false);
        parts.hitMarkers.emplace_back(&marker);
    }
}

// Call it once for a player, after build has filled parts and the player exists: each call adds
// another DamageDirectionIndicator. Without a player it does nothing.
void MissionHudBuilder::connectPlayer(const ChapterSceneParts& parts) {
    if (!parts.player) {
        return;
    }
    if (parts.readouts) {
        parts.readouts->player = parts.player;
    }
    if (parts.killCameraHud) {
        parts.killCameraHud->crosshair = parts.player->getComponent<engine::fps::SimpleCrosshair>();
    }
    auto& indicator = parts.player->addComponent<DamageDirectionIndicator>();
    // Directions are judged from the camera if there is one, otherwise from the player object
    // itself.
    indicator.view = parts.playerCamera ? &parts.playerCamera->gameObject() : parts.player.get();
    indicator.markers = parts.hitMarkers;
}

// Makes one hidden template for targets on the screen and one for those outside it. They stay off
// themselves, since they exist to be copied. The label must remain the marker's first child,
// because that is how it is found.
void MissionHudBuilder::buildIndicatorTemplates(engine::GameObject& canvas, ChapterSceneParts& parts) {
    engine::Image& marker = UiFactory::panel(canvas, "OnScreenIndicator", {0, 0}, {26, 26}, markerColor);
    // The stage writes the marker's label into its first child.
    UiFactory::label(marker.gameObject(), "Label", {0, 30}, "", 22);
    marker.gameObject().setActive(false);
    parts.onScreenIndicator = &marker.gameObject();

    engine::Image& arrow = UiFactory::panel(canvas, "OffScreenIndicator", {0, 0}, {34, 34}, markerColor);
    arrow.sprite = "arrow";
    arrow.gameObject().setActive(false);
    parts.offScreenIndicator = &arrow.gameObject();
}

void MissionHudBuilder::buildObjectiveDialog(engine::GameObject& canvas, const ChapterContent::Texts& texts,
                                             ChapterSceneParts& parts) {
    engine::GameObject& dialog = UiFactory::node(canvas, "ObjectiveDialog", {0, 0});
    // The script sits on the outer node and the visible panel is its child. The panel alone is
    // listed for switching off, so the script's own object stays active when the text goes away.
    auto& objective = dialog.addComponent<LevelObjectScript>();
    engine::Image& back = UiFactory::panel(dialog, "Panel", {0, 0}, {640, 110}, dialogColor);
    objective.ObjectiveHeader = &UiFactory::label(back.gameObject(), "Header", {0, 24}, texts.objectiveHeader, 24);
    objective.ObjectiveText = &UiFactory::label(back.gameObject(), "Objective", {0, -18}, "", 30);
    // The text is written during play, so its box is fixed here: 600 wide in a panel of 640,
    // leaving 20 at each side.
    objective.ObjectiveText->size = {600, 44};
    // The whole dialog goes once the player has had time to read it.
    objective.LevelObjectDeactive.emplace_back(&back.gameObject());
    dialog.setActive(false);
    parts.objectiveDialog = &objective;
}

} // namespace vantrel
