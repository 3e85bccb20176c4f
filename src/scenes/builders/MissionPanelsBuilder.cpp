#include "scenes/builders/MissionPanelsBuilder.h"

#include "frontend/MenuPanel.h"
#include "missions/Vantrel_GameLevelCompleteScript.h"
#include "missions/vantrel_moneyManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/builders/UiFactory.h"

namespace vantrel {

namespace {
using engine::Vec2;
using Manager = ForestLevelManagerScript;

const engine::Color dimColor{0.02f, 0.03f, 0.05f, 0.72f};
const engine::Color notAchievedColor{0.45f, 0.45f, 0.48f, 1};
const engine::Color achievedColor{0.25f, 0.75f, 0.3f, 1};
constexpr Vec2 buttonSize{360, 90};
} // namespace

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

    engine::GameObject& fail = panel(canvas, "LevelFail", texts.failTitle);
    managerButton(fail, "Restart", {0, 0}, texts.restart, parts, &Manager::RestartLevel);
    managerButton(fail, "MainMenu", {0, -110}, texts.mainMenu, parts, &Manager::JumpToMainMenu);
    fail.getComponent<MenuPanel>()->closable = false;
    m.LevelFail = &fail;

    engine::GameObject& complete = panel(canvas, "LevelComplete", texts.completeTitle);
    buildCompletePanel(complete, texts, parts);
    complete.getComponent<MenuPanel>()->closable = false;
    m.LevelComplete = &complete;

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
    back.gameObject().setActive(false);
    return back.gameObject();
}

engine::Button& MissionPanelsBuilder::managerButton(engine::GameObject& panel, const std::string& name, Vec2 at,
                                                    const std::string& caption, const ChapterSceneParts& parts,
                                                    Operation operation) {
    return UiFactory::button(panel, name, at, buttonSize, caption, [manager = parts.manager, operation] {
        if (manager) {
            (manager.get()->*operation)();
        }
    });
}

void MissionPanelsBuilder::buildCompletePanel(engine::GameObject& panel, const ChapterContent::Texts& texts,
                                              const ChapterSceneParts& parts) {
    auto& rewards = panel.addComponent<Vantrel_GameLevelCompleteScript>();
    objectiveRow(panel, "Accuracy", 190, texts.accuracy, rewards.AccuracyUnComplete, rewards.AccuracyComplete);
    objectiveRow(panel, "Head", 130, texts.headShots, rewards.HeadUnComplete, rewards.HeadComplete);
    objectiveRow(panel, "Orbs", 70, texts.orbs, rewards.OrbsUnComplete, rewards.OrbsComplete);
    rewards.LevelRewardMoneyText = &UiFactory::label(panel, "Reward", {0, -10}, "0", 56);

    auto& balance = panel.addComponent<vantrel_moneyManagerScript>();
    balance.MoneyText = &UiFactory::label(panel, "Coins", {700, 460}, "", 36);

    managerButton(panel, "NextLevel", {0, -120}, texts.nextLevel, parts, &Manager::ContinueNextLevel);
    managerButton(panel, "Restart", {-400, -240}, texts.restart, parts, &Manager::RestartLevel);
    managerButton(panel, "MainMenu", {400, -240}, texts.mainMenu, parts, &Manager::JumpToMainMenu);
}

void MissionPanelsBuilder::objectiveRow(engine::GameObject& panel, const std::string& name, float y,
                                        const std::string& caption, engine::Ref<engine::GameObject>& unComplete,
                                        engine::Ref<engine::GameObject>& complete) {
    UiFactory::label(panel, name + "Caption", {-60, y}, caption, 34, engine::TextAlign::Right);
    unComplete = &UiFactory::panel(panel, name + "UnComplete", {140, y}, {40, 40}, notAchievedColor).gameObject();
    complete = &UiFactory::panel(panel, name + "Complete", {140, y}, {40, 40}, achievedColor).gameObject();
    complete->setActive(false);
}

} // namespace vantrel
