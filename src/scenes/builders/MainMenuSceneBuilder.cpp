/*
 * Builds the main menu scene from a content record: one overlay canvas holding the front, a set of
 * hidden panel roots, the exit question and the consent dialog. The build steps hand each other
 * what they made through a shared Parts record, so their order matters: the menu script and the
 * front come first, then the panels and the exit dialog, then the front's buttons, which capture
 * refs to them. At run time nothing here is running any more; navigation is done by small
 * listeners that switch one object off and another on, or call a method of a script.
 */
#include "scenes/builders/MainMenuSceneBuilder.h"

#include "frontend/MenuPanel.h"
#include "frontend/SoundManager_Script.h"
#include "frontend/VolumeAdjustmentScript.h"
#include "frontend/StartupChain.h"
#include "frontend/UserConsentManager.h"
#include "frontend/Vantrel_MainMenuLevelPlayerScript.h"
#include "frontend/Vantrol_MainMenuScript.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/builders/AdPlacementsBuilder.h"
#include "scenes/builders/ChapterMapBuilder.h"
#include "scenes/builders/SettingsPanelBuilder.h"
#include "scenes/builders/SkinShopBuilder.h"
#include "scenes/builders/WeaponShopBuilder.h"
#include "scenes/builders/ConsentDialogBuilder.h"
#include "scenes/builders/MenuWidgets.h"
#include "scenes/builders/SoundManagerBuilder.h"
#include "scenes/builders/UiFactory.h"

#include <functional>

namespace vantrel {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

// Hides `from` and shows `to`: the front opening a panel, a panel's back button.
std::function<void()> swap(ObjectRef from, ObjectRef to) {
    // Both refs are tested when the press comes, not when the listener is made. If either is empty
    // neither object changes, so a press can't hide one screen without showing the other.
    return [from, to] {
        if (from && to) {
            from->setActive(false);
            to->setActive(true);
        }
    };
}

// Turns a script's member function into a listener. The ref is captured by value, so a Parts field
// must be filled before it is passed in: an empty ref gives a button that quietly does nothing.
template <class Script>
std::function<void()> call(engine::Ref<Script> script, void (Script::*operation)()) {
    return [script, operation] {
        if (script) {
            (script.get()->*operation)();
        }
    };
}

} // namespace

// The local Parts record ends with this function, which is why the listeners copy refs out of it
// and hold no reference to the record itself.
void MainMenuSceneBuilder::build(engine::Scene& scene, const MainMenuContent& content) {
    MenuWidgets::sceneServices(scene, content.colors);
    Parts parts;
    buildMenuScript(scene, content, parts);
    // One canvas carries the whole menu, and siblings draw in the order they are created. The
    // front comes before the panels and the exit dialog after them, so the dialog's shade covers
    // whatever is showing.
    engine::GameObject& canvas = UiFactory::overlay(scene, "Canvas", 0).gameObject();
    engine::GameObject& front = UiFactory::node(canvas, "MenuFront", {0, 0});
    // The front's own: a full-screen backdrop over everything would hide the shops' 3D previews.
    MenuWidgets::screen(front, "Backdrop", content.colors.backdrop);
    // Must be set before the panels are built, because their back buttons capture this ref as the
    // screen to return to.
    parts.front = &front;
    for (std::string_view name : MainMenuContent::panelNames) {
        parts.panels.emplace(name, &buildPanel(canvas, name, content, parts));
    }
    // Has to precede buildFront, whose Exit button copies this ref.
    parts.exitDialog = &buildExitDialog(canvas, content, parts);
    buildFront(front, content, parts);
    // The consent manager takes the privacy button and the privacy button opens the consent
    // manager's panel. The button is therefore made first without a listener, the manager is built
    // around it, and the listener is added last.
    const engine::Ref<UserConsentManager> consent =
        &ConsentDialogBuilder::build(canvas, content.consent, parts.privacyButton.get());
    parts.privacyButton->getComponent<engine::Button>()->addListener([consent] {
        if (consent && consent->TermsPanel) {
            consent->TermsPanel->setActive(true);
        }
    });
}

// Creates the sound manager before the menu script, since the script's two lists are filled with
// sources that belong to the manager. The result goes into parts.menu, which the exit dialog, the
// switches and the player card use later.
void MainMenuSceneBuilder::buildMenuScript(engine::Scene& scene, const MainMenuContent& content, Parts& parts) {
    SoundManager_Script& sound = SoundManagerBuilder::build(scene, engine::ClipSynth::rain());
    auto& menu = scene.createObject("MainMenu").addComponent<Vantrol_MainMenuScript>();
    // Music and effects are kept in separate lists so that the two switches on the front can work
    // independently: one source counts as music, the other three as sounds.
    menu.Music.emplace_back(&sound.source(SoundManager_Script::musicSource));
    for (std::size_t source : {SoundManager_Script::effectsSource, SoundManager_Script::jingleSource,
                               SoundManager_Script::ambienceSource}) {
        menu.Sounds.emplace_back(&sound.source(source));
    }
    scene.createObject("MenuMusic").addComponent<VolumeAdjustmentScript>();
    menu.likeGameAddress = content.links.address("mainMenuLike");
    menu.moreGameAddress = content.links.address("mainMenuMore");
    parts.menu = &menu;
}

// Builds one panel root, chosen by name. Four names are handed to their own builders; a name that
// matches none of them falls through to a plain page with a backdrop, a title and a back button.
engine::GameObject& MainMenuSceneBuilder::buildPanel(engine::GameObject& canvas, std::string_view name,
                                                     const MainMenuContent& content, const Parts& parts) {
    engine::GameObject& root = UiFactory::node(canvas, std::string(name), {0, 0});
    // Switched off before its content is added, so the panel stays hidden until a front button
    // shows it.
    root.setActive(false);
    if (name == "ChapterMap") {
        // The map brings its own backdrop, title and back button; back also shows the front.
        ChapterMapBuilder::build(root, content.chapterMap);
        // The button is found by object name and the results are used unchecked, so these two
        // names must stay equal to the ones the chapter map's builder gives its objects.
        backTo(root, root.findChild("ChapterMapScreen")->findChild("BackButton")->getComponent<engine::Button>(), parts);
        return root;
    }
    // The shops and the settings bring their own pages; their back buttons (and Esc) lead to the
    // front.
    if (name == "WeaponShop") {
        // The shop is built before the ad placements because they are given the shop it returns.
        const WeaponShopBuilder::Panel shop = WeaponShopBuilder::build(root, content.weaponShop, content.weaponModels);
        backTo(root, shop.back.get(), parts);
        AdPlacementsBuilder::weaponShop(root, shop.shop, content.colors);
        return root;
    }
    if (name == "SkinShop") {
        const SkinShopBuilder::Panel shop = SkinShopBuilder::build(root, content.skinShop, content.skins);
        backTo(root, shop.back.get(), parts);
        // The coin text is reached by name through the page's header. Renaming Header or Coins in
        // the shop's builder breaks this lookup, whose result is dereferenced at once.
        engine::GameObject& coins = *shop.page->findChild("Header")->findChild("Coins");
        AdPlacementsBuilder::skinShop(root, coins.getComponent<engine::Text>(), shop.back->gameObject(), content.colors);
        return root;
    }
    if (name == "Settings") {
        SettingsPanelBuilder::build(root, content.settings);
        // The settings builder has already put a MenuPanel with its back button on the root.
        // Passing that same button to backTo adds the return to the front and keeps the one
        // component.
        backTo(root, root.getComponent<MenuPanel>()->backButton.get(), parts);
        return root;
    }
    MenuWidgets::screen(root, "Backdrop", content.colors.backdrop);
    // The title is looked up without a check, so a panel name that reaches this point must have an
    // entry in panelTitles.
    MenuWidgets::label(root, "Title", {960, 1000}, content.panelTitles.find(name)->second, 64, content.colors.accent);
    backTo(root, &MenuWidgets::button(root, "Back", content.back, content.colors, swap(&root, parts.front)), parts);
    return root;
}

// A panel's back button shows the front again; Esc presses it.
void MainMenuSceneBuilder::backTo(engine::GameObject& root, engine::Button* back, const Parts& parts) {
    // Adds to the listeners the button already has, so whatever a panel's own builder wired to it
    // still runs.
    back->addListener(swap(&root, parts.front));
    auto* panel = root.getComponent<MenuPanel>();
    // A panel whose builder brought a MenuPanel keeps it; a second one is not added, so the root
    // has a single component naming its back button.
    if (panel == nullptr) {
        panel = &root.addComponent<MenuPanel>();
    }
    panel->backButton = back;
}

// Builds the question on a shade that fills the screen and leaves it hidden. Yes goes to the menu
// script, so buildMenuScript must have run; No just hides the shade again, with the front
// untouched underneath.
engine::GameObject& MainMenuSceneBuilder::buildExitDialog(engine::GameObject& canvas, const MainMenuContent& content,
                                                          const Parts& parts) {
    engine::GameObject& shade = MenuWidgets::screen(canvas, "ExitDialog", {0, 0, 0, 0.6f}).gameObject();
    // Positions inside the box count from its centre. The buttons are 320 wide at 180 to either
    // side, so Yes covers 20 to 340 and No -340 to -20, leaving a gap of 40 within the box's half
    // width of 450.
    engine::GameObject& box = UiFactory::panel(shade, "Dialog", {0, 0}, {900, 440}, content.colors.panel).gameObject();
    MenuWidgets::label(box, "Question", {0, 90}, content.exit.question, 54, content.colors.text);
    MenuWidgets::button(box, "Yes", {content.exit.yes, "", {180, -110}, {320, 110}}, content.colors,
                        call(parts.menu, &Vantrol_MainMenuScript::ExitYes));
    const ObjectRef dialog = &shade;
    MenuWidgets::button(box, "No", {content.exit.no, "", {-180, -110}, {320, 110}}, content.colors, [dialog] {
        if (dialog) {
            dialog->setActive(false);
        }
    });
    shade.setActive(false);
    return shade;
}

// The player card comes before the links because the rating and more-games buttons call the card
// script it stores in parts.card.
void MainMenuSceneBuilder::buildFront(engine::GameObject& front, const MainMenuContent& content, Parts& parts) {
    MenuWidgets::label(front, "Title", content.title.at, content.title.text, content.title.fontSize, content.colors.accent);
    buildPlayerCard(front, content, parts);
    buildPanelButtons(front, content, parts);
    buildSwitches(front, content, parts);
    buildLinks(front, content, parts);
    AdPlacementsBuilder::menuFront(front, parts.menu, content.colors);
}

// The card script sits on the front itself, not on the card's panel, and parts.card refers to it
// from here on. The chapter map must already be in parts.panels, because the lookup is not
// checked.
void MainMenuSceneBuilder::buildPlayerCard(engine::GameObject& front, const MainMenuContent& content, Parts& parts) {
    auto& card = front.addComponent<Vantrel_MainMenuLevelPlayerScript>();
    parts.card = &card;
    card.mapScreen = parts.panels.find("ChapterMap")->second;
    card.likeGameAddress = content.links.address("storePage");
    card.moreGameAddress = content.links.address("developerPage");
    card.privacyPolicyAddress = content.links.address("playerCardPrivacy");

    const MainMenuContent::PlayerCard& layout = content.card;
    engine::GameObject& panel = UiFactory::panel(front, "PlayerCard", layout.at, layout.size, content.colors.panel).gameObject();
    // Positions in the card count from its centre, so half the height is the top edge. With a
    // height of 200 and a font size of 30, the top is 100 and the caption's centre lies at 70.
    const float top = layout.size.y / 2;
    MenuWidgets::label(panel, "Caption", {0, top - layout.fontSize}, layout.caption, layout.fontSize, content.colors.text);
    engine::Text& level = MenuWidgets::label(panel, "LevelText", {0, 0}, "", layout.fontSize * 1.2f, content.colors.accent);
    // Written at run time: wide enough for any caption, so it never wraps.
    level.size = {layout.size.x, level.fontSize * 1.4f};
    card.LevelText = &level;
    // One and a half bar heights above the bottom edge, which leaves half a bar's height free
    // below it. In a card 200 high with a bar 20 high the centre is at -70, so the bar covers -80
    // to -60.
    const engine::Vec2 barAt{0, -top + layout.bar.y * 1.5f};
    // Same place and size as the bar that follows, and made first so that it lies behind and shows
    // where the bar is not filled.
    UiFactory::panel(panel, "ExperienceBack", barAt, layout.bar, content.colors.button);
    engine::Image& bar = UiFactory::panel(panel, "Experience", barAt, layout.bar, content.colors.accent);
    bar.fillMethod = engine::FillMethod::Horizontal;
    card.PlayerExperiance = &bar;

    // The icon takes the left end of the coin label's box. At a font size of 40 the box is 200
    // wide, from -100 to 100 around its position, and the icon is centred at -80, covering -100 to
    // -60.
    engine::Image& coinIcon = UiFactory::panel(front, "CoinIcon", content.coins.at - engine::Vec2{content.coins.fontSize * 2, 0},
                                               {content.coins.fontSize, content.coins.fontSize}, content.colors.accent);
    coinIcon.sprite = "coins";
    engine::Text& coins = MenuWidgets::label(front, "Coins", content.coins.at, "", content.coins.fontSize, content.colors.text);
    coins.size = {content.coins.fontSize * 5, content.coins.fontSize * 1.4f};
    // Both scripts get the same text object, so what either one writes to the coin count replaces
    // what the other wrote.
    card.HeaderCash = &coins;
    parts.menu->HeaderCash = &coins;
}

void MainMenuSceneBuilder::buildPanelButtons(engine::GameObject& front, const MainMenuContent& content,
                                             const Parts& parts) {
    // Expects a name that build has put into the map; an unknown one would dereference the end
    // iterator. The lambda borrows parts, so it must not be kept beyond this function, while the
    // listeners made from its results hold refs of their own.
    auto panel = [&parts](std::string_view name) { return parts.panels.find(name)->second; };
    MenuWidgets::button(front, "Play", content.button("Play"), content.colors, swap(parts.front, panel("ChapterMap")));
    MenuWidgets::button(front, "WeaponShop", content.button("WeaponShop"), content.colors,
                        swap(parts.front, panel("WeaponShop")));
    MenuWidgets::button(front, "SkinShop", content.button("SkinShop"), content.colors, swap(parts.front, panel("SkinShop")));
    MenuWidgets::button(front, "Settings", content.button("Settings"), content.colors, swap(parts.front, panel("Settings")));
    const ObjectRef from = parts.front;
    // Leaves the menu for another scene instead of opening a panel. The engine is reached through
    // the front object at press time, because the builder keeps no pointer to it.
    MenuWidgets::button(front, "SecondMode", content.button("SecondMode"), content.colors, [from] {
        if (from) {
            from->engine().scenes().loadScene(StartupChain::secondModeMenuIndex);
        }
    });
}

// Each switch is a pair of buttons in one place: the one showing is the state, pressing it
// sets the other state and shows the other button. Each visit starts with music and sound on,
// as the sources do.
void MainMenuSceneBuilder::buildSwitches(engine::GameObject& front, const MainMenuContent& content, const Parts& parts) {
    // Named after the state a button stands for, not after what pressing it does: the button
    // called `on` shows while the music or sound is on, and pressing it calls turnOff.
    struct Pair {
        const char* on;
        const char* off;
        void (Vantrol_MainMenuScript::*turnOn)();
        void (Vantrol_MainMenuScript::*turnOff)();
    };
    for (const Pair& p : {Pair{"MusicOn", "MusicOff", &Vantrol_MainMenuScript::TurnOnMusic, &Vantrol_MainMenuScript::TurnOffMusic},
                          Pair{"SoundOn", "SoundOff", &Vantrol_MainMenuScript::TurnOnSound, &Vantrol_MainMenuScript::TurnOffSound}}) {
        // Both buttons are made without a listener because each one's listener needs a ref to the
        // other.
        engine::Button& on = MenuWidgets::button(front, p.on, content.button(p.on), content.colors, {});
        engine::Button& off = MenuWidgets::button(front, p.off, content.button(p.off), content.colors, {});
        const ObjectRef onObject = &on.gameObject();
        const ObjectRef offObject = &off.gameObject();
        // With the music on, MusicOn is showing; a press calls TurnOffMusic, hides MusicOn and
        // shows MusicOff in its place. Pressing MusicOff runs the same steps the other way round.
        on.addListener(call(parts.menu, p.turnOff));
        on.addListener(swap(onObject, offObject));
        off.addListener(call(parts.menu, p.turnOn));
        off.addListener(swap(offObject, onObject));
        // Only the `on` button is left visible, which must agree with the sources' starting state,
        // as nothing here reads that state.
        off.gameObject().setActive(false);
    }
}

// Adds the buttons that lead out of the menu or open a dialog. It reads parts.card and
// parts.exitDialog, so both must be set, and it leaves the privacy button in parts for build to
// wire.
void MainMenuSceneBuilder::buildLinks(engine::GameObject& front, const MainMenuContent& content, Parts& parts) {
    MenuWidgets::button(front, "RateUs", content.button("RateUs"), content.colors,
                        call(parts.card, &Vantrel_MainMenuLevelPlayerScript::LikeGameFun));
    MenuWidgets::button(front, "MoreGames", content.button("MoreGames"), content.colors,
                        call(parts.card, &Vantrel_MainMenuLevelPlayerScript::MoreGameFun));
    const ObjectRef exitDialog = parts.exitDialog;
    MenuWidgets::button(front, "Exit", content.button("Exit"), content.colors, [exitDialog] {
        if (exitDialog) {
            exitDialog->setActive(true);
        }
    });
    // Off until the consent manager shows it; it shows the consent dialog again (wired in build).
    engine::Button& privacy = MenuWidgets::button(front, "Privacy", content.button("Privacy"), content.colors, {});
    privacy.gameObject().setActive(false);
    parts.privacyButton = &privacy.gameObject();
}

} // namespace vantrel
