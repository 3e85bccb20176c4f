#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "store/ChapterTable.h"

#include <array>
#include <string_view>
#include <vector>

namespace vantrel {

// The chapter map of the main menu: the list of the seven chapters with the chosen one
// highlighted, the highlight of its current level, the rule that opens the later chapters, and
// the loading overlay that leads into the chosen chapter's scene 5 s after play. Chapters map to
// their keys and scenes through ChapterTable only.
class Vantrel_ChapterSelectionScript : public engine::Behaviour {
public:
    using Items = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr float loadDelaySeconds = 5;
    // How long the notice about a chapter this build lacks stays up.
    static constexpr float notBuiltNoticeSeconds = 3;

    // Scene-wired, one entry per chapter 0 to 6: its first child is its highlight, and it carries
    // the chapter's button.
    Items chapter_contents;
    // Scene-wired level entries of chapters 0 to 6 (list n is chapter n - 1); each entry's first
    // child is its highlight.
    Items level_contentsch1;
    Items level_contentsch2;
    Items level_contentsch3;
    Items level_contentsch4;
    Items level_contentsch5;
    Items level_contentsch6;
    Items level_contentsch7;
    // Run-time: the level list of the chapter shown now.
    Items level;
    // Scene-wired: per chapter, the panel holding its level-button screen.
    Items chapters;
    engine::Ref<engine::GameObject> LoadingImage;
    // Run-time: a chapter scene is on its way.
    bool loading = false;
    engine::Ref<engine::Slider> loadingFiller;
    // Seconds in which the loading bar would fill.
    float waitTime = 30;
    engine::Ref<engine::ScrollRect> scroll;
    // Scene-wired: shown for a while when the chosen chapter's scene is not in this build.
    engine::Ref<engine::GameObject> chapterNotBuiltNotice;

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

    void chapter_selection(int index);
    void level_selection(int index);
    void ShowInTabControl(const engine::GameObject& target);
    void play_level();

    engine::Routine LoadChapterScene();

    // level_contentsch1 ... level_contentsch7 by chapter 0 to 6; nullptr for any other.
    Items* levelContents(ChapterIndex chapter);

private:
    static const std::array<Items Vantrel_ChapterSelectionScript::*, ChapterTable::count> levelLists;

    static int storedChapter();
    static void highlightOnly(const Items& entries, int index);
    void unlockChapters();
    void stopLoading();
    void stayOnMap(ChapterIndex chapter, std::string_view scene);
};

} // namespace vantrel
