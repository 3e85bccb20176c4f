#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// What the chapter map shows: texts, the seven chapters' entries, the layout and the colours.
// The format is in docs/content.md.
class ChapterMapContent {
public:
    struct Texts {
        std::string title;
        std::string back;
        std::string play;
        std::string loading;
        std::string loadingTip;
        std::string notBuilt;
    };
    struct Chapter {
        std::string title;
        std::string name;
        std::string picture;
        engine::Color color;
        // Playable before any unlock rule runs (the later chapters open by progress).
        bool openAtStart = false;
    };
    struct ListLayout {
        engine::Vec2 centre;
        engine::Vec2 viewport;
        engine::Vec2 entry;
        float spacing = 0;
        float endPadding = 0;
    };
    struct LevelLayout {
        engine::Vec2 centre;
        engine::Vec2 panel;
        int columns = 5;
        engine::Vec2 button;
        float spacing = 0;
    };
    struct Colors {
        engine::Color backdrop;
        engine::Color list;
        engine::Color panel;
        engine::Color chapterHighlight;
        engine::Color levelHighlight;
        engine::Color levelButton;
        engine::Color lockedLevel;
        engine::Color loadingBackdrop;
        engine::Color notice;
    };

    static constexpr int levelsPerChapter = 10;

    std::string file;
    Texts texts;
    std::vector<Chapter> chapters;
    float loadingBarSeconds = 30;
    ListLayout list;
    LevelLayout levels;
    Colors colors;

    // Throws ContentError (file, field, value) for anything missing, mistyped or unknown.
    static constexpr const char* fileName = "chapterMap.json";

    static ChapterMapContent load(const std::filesystem::path& path);
    static ChapterMapContent parse(std::string_view text, const std::string& fileName);
};

} // namespace vantrel
