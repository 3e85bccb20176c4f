#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "store/ChapterTable.h"

#include <vector>

namespace vantrel {

// What the seven level-button screens of the chapter map share: each opens the buttons its
// chapter has reached and records the level the player picks, under its own chapter's keys
// (ChapterTable). The screens themselves differ only in their chapter and their go button.
class LevelButtonScreen : public engine::Behaviour {
public:
    // Scene-wired: the chapter's ten level buttons, index = level.
    std::vector<engine::Ref<engine::GameObject>> PistolLevels;

    // Buttons 0 to the chapter's progress become playable, and the selected level is left at the
    // progress: play without choosing plays the highest level reached.
    void onEnable() override;
    void SelectLevel(int level);

    ChapterIndex chapter() const { return chapter_; }

protected:
    explicit LevelButtonScreen(ChapterIndex chapter) : chapter_(chapter) {}

private:
    const ChapterRow& keys() const { return *ChapterTable::find(chapter_); }
    static void open(engine::GameObject& button);

    ChapterIndex chapter_;
};

} // namespace vantrel
