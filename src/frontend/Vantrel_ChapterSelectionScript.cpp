/*
 * Keeps the chosen chapter, its level list and the highlights in step with the stored chapter
 * index. chapter_selection is the centre: it highlights the chapter, swaps in its level list,
 * marks the current level and stores the choice. play_level raises the overlay and starts a
 * delayed load, which reads the stored choice back and either changes scene or returns to the map
 * with a notice. The loading flag ties the filling bar, the cancel on disable and that load
 * together.
 */
#include "frontend/Vantrel_ChapterSelectionScript.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "store/PrefKeys.h"
#include "store/PrefOps.h"
#include "store/Vantrel_GameConstants.h"

#include <cstddef>
#include <string>

namespace vantrel {

namespace {
using Self = Vantrel_ChapterSelectionScript;

void show(const engine::Ref<engine::GameObject>& item, bool on) {
    if (item) {
        item->setActive(on);
    }
}

// The sign is tested first, because a negative index cast to size_t would become a huge number.
bool inRange(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }
} // namespace

// Pointers to members let a chapter number pick its list, so the order here must follow the
// chapter numbers.
const std::array<Self::Items Self::*, ChapterTable::count> Self::levelLists{
    &Self::level_contentsch1, &Self::level_contentsch2, &Self::level_contentsch3, &Self::level_contentsch4,
    &Self::level_contentsch5, &Self::level_contentsch6, &Self::level_contentsch7};

Vantrel_ChapterSelectionScript::Items* Vantrel_ChapterSelectionScript::levelContents(ChapterIndex chapter) {
    return inRange(chapter, levelLists.size()) ? &(this->*levelLists[static_cast<std::size_t>(chapter)]) : nullptr;
}

int Vantrel_ChapterSelectionScript::storedChapter() { return PrefOps::read(PrefKeys::chapterIndex); }

void Vantrel_ChapterSelectionScript::onCreate() {
    const ChapterIndex c = storedChapter();
    // A damaged "w" outside the list shows no panel rather than reaching past it.
    if (inRange(c, chapters.size())) {
        show(chapters[static_cast<std::size_t>(c)], true);
    }
    chapter_selection(c);
    // Chapter 0 is left out of the scrolling; the later ones are brought into view if their panel
    // is wired.
    if (c > 0 && inRange(c, chapters.size()) && chapters[static_cast<std::size_t>(c)]) {
        ShowInTabControl(*chapters[static_cast<std::size_t>(c)]);
    }
    loading = false;
    unlockChapters();
}

void Vantrel_ChapterSelectionScript::onEnable() {
    const ChapterIndex c = storedChapter();
    if (const ChapterRow* row = ChapterTable::find(c)) {
        chapter_selection(c);
        level_selection(row->getProgress());
    }
}

void Vantrel_ChapterSelectionScript::onUpdate() {
    if (loading && loadingFiller) {
        // Adds 1/30 per second at the default waitTime, so the bar has gained only about 0.17 when
        // the load comes after 5 s.
        loadingFiller->setValue(loadingFiller->value() + (1 / waitTime) * time().deltaTime());
    }
}

// Leaving the map half-way (its panel closed) must not leave the overlay up with no load coming.
void Vantrel_ChapterSelectionScript::onDisable() {
    if (loading) {
        stopLoading();
    }
}

void Vantrel_ChapterSelectionScript::unlockChapters() {
    for (ChapterIndex c = 0; c < ChapterTable::count; ++c) {
        const ChapterRow& row = *ChapterTable::find(c);
        // A chapter with no unlocking chapter keeps its button as the scene set it, as does one
        // with no entry wired.
        if (!row.unlockedBy || !inRange(c, chapter_contents.size()) || !chapter_contents[static_cast<std::size_t>(c)]) {
            continue;
        }
        // Buttons are only ever opened here; too little progress leaves the button as it was
        // rather than locking it.
        if (ChapterTable::find(*row.unlockedBy)->getProgress() >= ChapterTable::unlockProgress) {
            if (auto* button = chapter_contents[static_cast<std::size_t>(c)]->getComponent<engine::Button>()) {
                button->interactable = true;
            }
        }
    }
}

void Vantrel_ChapterSelectionScript::chapter_selection(int index) {
    // Runs before the row check, so an index that is no chapter clears every highlight but stores
    // nothing under the chapter key.
    highlightOnly(chapter_contents, index);
    Vantrel_GameConstants::setChapterSelected(index);
    const ChapterRow* row = ChapterTable::find(index);
    if (row == nullptr) {
        return;
    }
    // Must come before level_selection, which highlights within this list and would otherwise mark
    // the previous chapter's levels.
    level = *levelContents(index);
    level_selection(row->getProgress());
    Vantrel_GameConstants::setChapterSelected(index);
    PrefOps::write(PrefKeys::chapterIndex, index);
}

void Vantrel_ChapterSelectionScript::level_selection(int index) { highlightOnly(level, index); }

void Vantrel_ChapterSelectionScript::highlightOnly(const Items& entries, int index) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Unwired entries and those without a child have no highlight to switch and are skipped.
        if (entries[i] && entries[i]->childCount() > 0) {
            entries[i]->child(0).setActive(static_cast<int>(i) == index);
        }
    }
}

void Vantrel_ChapterSelectionScript::ShowInTabControl(const engine::GameObject& target) {
    // An empty content would also make the division below one by zero.
    if (!scroll || !scroll->content || scroll->content->childCount() == 0) {
        return;
    }
    const auto position = static_cast<float>(target.siblingIndex());
    const auto count = static_cast<float>(scroll->content->childCount());
    // Position 1 is the top of the list. With seven entries, sibling 0 gives 1 and sibling 3 gives
    // 1 - 3/7, about 0.57.
    scroll->setVerticalNormalizedPosition(1.0f - position / count);
}

void Vantrel_ChapterSelectionScript::play_level() {
    show(LoadingImage, true);
    loading = true;
    startRoutine(LoadChapterScene());
}

engine::Routine Vantrel_ChapterSelectionScript::LoadChapterScene() {
    co_await engine::WaitSeconds{loadDelaySeconds};
    // Read after the wait, so a chapter picked during those 5 s is the one that loads.
    const ChapterIndex c = storedChapter();
    const ChapterRow* row = ChapterTable::find(c);
    if (row == nullptr) {
        stayOnMap(c, "");
        co_return;
    }
    // A negative build index means the scene is not in this build, so loading is not attempted.
    if (engine().scenes().buildIndexOf(row->sceneName) < 0) {
        stayOnMap(c, row->sceneName);
        co_return;
    }
    engine().scenes().loadScene(row->sceneName);
}

void Vantrel_ChapterSelectionScript::stopLoading() {
    loading = false;
    show(LoadingImage, false);
    if (loadingFiller) {
        loadingFiller->setValue(loadingFiller->minValue);
    }
}

// A chapter whose content has not landed yet: say so and keep the player here, never a dead
// overlay.
void Vantrel_ChapterSelectionScript::stayOnMap(ChapterIndex chapter, std::string_view scene) {
    if (scene.empty()) {
        engine::Log::warning("chapter map: \"w\" holds " + std::to_string(chapter) +
                             ", which is no chapter; staying on the chapter map");
    } else {
        engine::Log::warning("chapter map: chapter " + std::to_string(chapter) + "'s scene \"" + std::string(scene) +
                             "\" is not in this build; staying on the chapter map");
    }
    stopLoading();
    show(chapterNotBuiltNotice, true);
    // The lambda holds its own reference to the notice and does not need this object.
    invoke([notice = chapterNotBuiltNotice] { show(notice, false); }, notBuiltNoticeSeconds);
}

} // namespace vantrel
