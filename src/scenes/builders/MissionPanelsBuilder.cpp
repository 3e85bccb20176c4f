/*
 * Builds three full-screen panels and one message label on an overlay canvas and hands them to the
 * mission manager, which must already exist. Each panel starts hidden with a title and a
 * MenuPanel, and its buttons call a manager operation through a stored member pointer. The
 * complete panel also gets the reward script, the balance display and the objective rows; their
 * labels are stored in those components' own fields as the rows are made. Positions inside a panel
 * are offsets from its centre, while the chapter-end message is placed in canvas coordinates.
 */
#include "scenes/builders/MissionPanelsBuilder.h"

#include "frontend/MenuPanel.h"
#include "missions/Vantrel_GameLevelCompleteScript.h"
#include "missions/vantrel_moneyManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/builders/AdPlacementsBuilder.h"
#include "scenes/builders/UiFactory.h"
#include "scenes/runtime/CompletePanelSummary.h"

namespace vantrel {

namespace {
using engine::Vec2;
using Manager = ForestLevelManagerScript;

// The alpha of 0.72 leaves the HUD faintly visible behind an open panel.
const engine::Color dimColor{0.02f, 0.03f, 0.05f, 0.72f};
const engine::Color notAchievedColor{0.4f, 0.4f, 0.44f, 1};
const engine::Color achievedColor{1.0f, 0.8f, 0.2f, 1};
// U+2605, a filled star; dim for an objective not achieved.
const std::string star = "\u2605";
constexpr float ratingStarGap = 110;
constexpr Vec2 buttonSize{360, 90};
} // namespace

// The manager is dereferenced straight away, so parts.manager has to be filled before this runs.
// The manager's panel fields are set here and nowhere else in this builder.
void MissionPanelsBuilder::build(engine::Scene& scene, const ChapterContent::Texts& texts, ChapterSceneParts& parts) {
    engine::GameObject& canvas = UiFactory::overlay(scene, "Panels", sortOrder).gameObject();
    Manager& m = *parts.manager;

    // Esc (the "Pause" control) backs out of the pause panel by its Resume button; the fail and
    // complete panels are left only through their buttons.
    engine::GameObject& pause = panel(canvas, "LevelPause", texts.pauseTitle);
    pause.getComponent<MenuPanel>()->backButton =
        &managerButton(pause, "Resume", {0, 60}, texts.resume, parts, &Manager::resume);
    managerButton(pause, "Restart", {0, -50}, texts.restart, parts, &Manager::RestartLevel);
    managerButton(pause, "MainMenu", {0, -160}, texts.mainMenu, parts, &Manager::JumpToMainMenu);
    m.LevelPause = &pause;

    // The two buttons use the same captions and operations as on the pause panel, but there is no
    // Resume and no backButton.
    engine::GameObject& fail = panel(canvas, "LevelFail", texts.failTitle);
    managerButton(fail, "Restart", {0, 0}, texts.restart, parts, &Manager::RestartLevel);
    managerButton(fail, "MainMenu", {0, -110}, texts.mainMenu, parts, &Manager::JumpToMainMenu);
    // This has to follow panel(), which adds the MenuPanel that getComponent looks up here.
    fail.getComponent<MenuPanel>()->closable = false;
    m.LevelFail = &fail;

    engine::GameObject& complete = panel(canvas, "LevelComplete", texts.completeTitle);
    buildCompletePanel(canvas, complete, texts, parts);
    AdPlacementsBuilder::levelComplete(complete);
    complete.getComponent<MenuPanel>()->closable = false;
    m.LevelComplete = &complete;

    // A child of the canvas rather than of the complete panel, so it can be shown or hidden
    // independently of it. It starts hidden like the panels.
    engine::Text& chapterEnd = UiFactory::label(canvas, "LevelsCompleteText", {960, 640}, texts.chapterComplete, 48);
    chapterEnd.gameObject().setActive(false);
    m.LevelsCompleteText = &chapterEnd.gameObject();
}

engine::GameObject& MissionPanelsBuilder::panel(engine::GameObject& canvas, const std::string& name,
                                                const std::string& title) {
    // Full screen, so it shields the HUD behind it from presses.
    engine::Image& back = UiFactory::panel(canvas, name, UiFactory::screenCentre, UiFactory::screenSize, dimColor);
    UiFactory::label(back.gameObject(), "Title", {0, 300}, title, 64);
    back.gameObject().addComponent<MenuPanel>();
    // Hidden only after the MenuPanel is added. Callers go on adding children to the inactive
    // object, which is why the manager gets a finished panel that is still off.
    back.gameObject().setActive(false);
    return back.gameObject();
}

engine::Button& MissionPanelsBuilder::managerButton(engine::GameObject& panel, const std::string& name, Vec2 at,
                                                    const std::string& caption, const ChapterSceneParts& parts,
                                                    Operation operation) {
    // The lambda keeps its own copy of the manager reference, because `parts` is only borrowed for
    // the build and may be gone when the button is pressed. If the manager no longer exists, the
    // press does nothing.
    return UiFactory::button(panel, name, at, buttonSize, caption, [manager = parts.manager, operation] {
        if (manager) {
            (manager.get()->*operation)();
        }
    });
}

// Fills two components side by side: `rewards` gets the star objects and the reward label, and
// `summary` gets the value labels and the rating stars. The panel must already exist, since nearly
// everything here is its child.
void MissionPanelsBuilder::buildCompletePanel(engine::GameObject& canvas, engine::GameObject& panel,
                                              const ChapterContent::Texts& texts, const ChapterSceneParts& parts) {
    auto& rewards = panel.addComponent<Vantrel_GameLevelCompleteScript>();
    // On the canvas, which is there from the start, so it knows where the tallies began.
    auto& summary = canvas.addComponent<CompletePanelSummary>();
    summary.rewards = &rewards;
    summary.lit = achievedColor;
    summary.unlit = notAchievedColor;
    using S = CompletePanelSummary;
    // The i - 1 centres a row of three: for i = 0, 1 and 2 the x offsets are -110, 0 and 110.
    for (int i = 0; i < S::objectiveCount; ++i) {
        summary.stars[static_cast<std::size_t>(i)] =
            &UiFactory::label(panel, "RatingStar" + std::to_string(i), {ratingStarGap * static_cast<float>(i - 1), 205},
                              star, 84);
    }
    // The row writes its two star objects into the reward script's fields and returns the value
    // label, which goes into the slot for the same objective. Keep the slot, the caption and the
    // pair of fields matched when adding a row.
    summary.values[S::Accuracy] =
        &objectiveRow(panel, "Accuracy", 120, texts.accuracy, rewards.AccuracyUnComplete, rewards.AccuracyComplete);
    summary.values[S::HeadShots] =
        &objectiveRow(panel, "Head", 75, texts.headShots, rewards.HeadUnComplete, rewards.HeadComplete);
    summary.values[S::Orbs] = &objectiveRow(panel, "Orbs", 30, texts.orbs, rewards.OrbsUnComplete, rewards.OrbsComplete);
    captioned(panel, "Reward", {0, -35}, texts.reward, 48, rewards.LevelRewardMoneyText);
    // captioned() has just filled this reference, so the line cannot move above that call.
    rewards.LevelRewardMoneyText->text = "0";

    auto& balance = panel.addComponent<vantrel_moneyManagerScript>();
    captioned(panel, "Coins", {660, 460}, texts.coins, 36, balance.MoneyText);

    managerButton(panel, "NextLevel", {0, -120}, texts.nextLevel, parts, &Manager::ContinueNextLevel);
    managerButton(panel, "Restart", {-400, -240}, texts.restart, parts, &Manager::RestartLevel);
    managerButton(panel, "MainMenu", {400, -240}, texts.mainMenu, parts, &Manager::JumpToMainMenu);
}

// The two stars share one position and only one is meant to show: the dim one starts on and the
// bright one off. Both are handed out through the reference parameters, so the caller can swap
// them by switching the objects.
engine::Text& MissionPanelsBuilder::objectiveRow(engine::GameObject& panel, const std::string& name, float y,
                                                 const std::string& caption,
                                                 engine::Ref<engine::GameObject>& unComplete,
                                                 engine::Ref<engine::GameObject>& complete) {
    edgeLabel(panel, name + "Caption", {-30, y}, caption, 30, engine::TextAlign::Right);
    engine::Text& value = UiFactory::label(panel, name + "Value", {60, y}, "", 30);
    // Centred on x = 60, the box runs from -10 to 130, between the caption's end at -30 and the
    // star at 180.
    value.size = {140, 42};
    engine::Text& open = UiFactory::label(panel, name + "UnComplete", {180, y}, star, 34);
    open.color = notAchievedColor;
    engine::Text& earned = UiFactory::label(panel, name + "Complete", {180, y}, star, 34);
    earned.color = achievedColor;
    unComplete = &open.gameObject();
    complete = &earned.gameObject();
    complete->setActive(false);
    return value;
}

// The 15 units on each side leave a gap of 30 around `at`. The caption is set at 0.6 of the
// value's size, so a value of 48 gets a caption of 28.8.
void MissionPanelsBuilder::captioned(engine::GameObject& panel, const std::string& name, engine::Vec2 at,
                                     const std::string& caption, float fontSize, engine::Ref<engine::Text>& value) {
    edgeLabel(panel, name + "Caption", {at.x - 15, at.y}, caption, fontSize * 0.6f, engine::TextAlign::Right);
    value = &edgeLabel(panel, name, {at.x + 15, at.y}, "", fontSize, engine::TextAlign::Left);
}

engine::Text& MissionPanelsBuilder::edgeLabel(engine::GameObject& panel, const std::string& name, engine::Vec2 edge,
                                              const std::string& text, float fontSize, engine::TextAlign align) {
    // Aligned text sits against its box's edge; the box reaches from `edge` away from the other side.
    constexpr float width = 340;
    // Labels are placed by their centre, so the edge is moved by half the width. A right-aligned
    // caption with its edge at -30 is centred at -200 and its box spans -370 to -30; a
    // left-aligned value at 15 is centred at 185 and spans 15 to 355.
    const float centre = align == engine::TextAlign::Right ? edge.x - width / 2 : edge.x + width / 2;
    engine::Text& label = UiFactory::label(panel, name, {centre, edge.y}, text, fontSize, align);
    label.size = {width, fontSize * 1.4f};
    return label;
}

} // namespace vantrel
