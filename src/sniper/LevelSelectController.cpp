/*
 * Lets one set of code serve both sub-modes: current() supplies the buttons, progress and setter
 * that the rest works on. Enabling the panel opens buttons up to the progress and then goes
 * through SelectLevel, which stores the choice and moves the highlight. GoHunt only loads the
 * scene, so the choice has to be stored before it runs.
 */
#include "sniper/LevelSelectController.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sniper/ButtonPulse.h"
#include "store/GameConstants.h"

#include <algorithm>

namespace vantrel {

namespace {
using Store = GameConstants;
} // namespace

// Fills `out` only when it returns true, so callers must leave on false: the buttons pointer would
// still be null.
bool LevelSelectController::current(SubMode& out) const {
    switch (Store::modeSelected) {
    case 0: out = {&SniperLevels, Store::getSniperLevel(), &Store::setSniperLevelSelected}; return true;
    case 1: out = {&AssaultLevels, Store::getAssaultLevel(), &Store::setAssaultLevelSelected}; return true;
    default: return false;
    }
}

// Level 0 is always open; once every level is complete the progress is one past the last button
// and the last level is chosen, to be played again. -1 for a panel without buttons.
int LevelSelectController::lastOpen(const SubMode& mode) {
    const int count = static_cast<int>(mode.buttons->size());
    // With 5 buttons, progress 2 gives 2 and progress 5 gives 4. An empty panel must return before
    // the clamp, whose upper bound would otherwise be -1, below the lower one.
    return count == 0 ? -1 : std::clamp(mode.progress, 0, count - 1);
}

void LevelSelectController::onEnable() {
    SubMode mode{};
    if (!current(mode)) {
        return;
    }
    // This is the progress before clamping. SelectLevel below overwrites it with the highest open
    // level, so it stays only for a panel without buttons.
    mode.storeSelection(mode.progress);
    const bool sniper = Store::modeSelected == 0;
    if (SniperSelect) {
        SniperSelect->setActive(sniper);
    }
    if (AssaultSelect) {
        AssaultSelect->setActive(!sniper);
    }
    // A lastOpen of -1 makes no pass. Buttons beyond it are not touched and keep the state they
    // already had.
    for (int i = 0; i <= lastOpen(mode); ++i) {
        if (const auto& button = (*mode.buttons)[static_cast<std::size_t>(i)]) {
            open(*button);
        }
    }
    if (lastOpen(mode) >= 0) {
        SelectLevel(lastOpen(mode));
    }
}

void LevelSelectController::open(engine::GameObject& button) {
    if (auto* image = button.getComponent<engine::Image>()) {
        image->setEnabled(true);
    }
    if (auto* press = button.getComponent<engine::Button>()) {
        press->interactable = true;
    }
    if (!button.children().empty()) {
        button.children().front()->setActive(false);
    }
}

void LevelSelectController::SelectLevel(int i) {
    SubMode mode{};
    if (!current(mode)) {
        return;
    }
    // levelSelected is shared by the sub-modes, while storeSelection writes the setting of the
    // current one.
    Store::levelSelected = i;
    mode.storeSelection(i);
    highlight(mode, i);
}

void LevelSelectController::highlight(const SubMode& mode, int level) {
    // Every open button's pulse is stopped before one is started, so the earlier choice does not
    // go on pulsing beside the new one.
    for (int i = 0; i <= lastOpen(mode); ++i) {
        if (const auto& button = (*mode.buttons)[static_cast<std::size_t>(i)]) {
            if (auto* pulse = button->getComponent<ButtonPulse>()) {
                pulse->Stop();
            }
        }
    }
    if (level < 0 || level >= static_cast<int>(mode.buttons->size()) || !(*mode.buttons)[static_cast<std::size_t>(level)]) {
        return;
    }
    if (auto* pulse = (*mode.buttons)[static_cast<std::size_t>(level)]->getComponent<ButtonPulse>()) {
        pulse->Play();
    }
}

void LevelSelectController::GoHunt() {
    if (LoadingScreen) {
        // Shown before the load is requested, so that it is already switched on when the scene
        // change begins.
        LoadingScreen->setActive(true);
    }
    engine().scenes().loadScene(gameplayScene);
}

} // namespace vantrel
