#pragma once

#include "platform/content/ContentReader.h"
#include "scenes/ChapterContent.h"

namespace vantrel {

// That every level of a chapter can start and be played through on foot: each route point and
// each enemy slot has room for an enemy, each route can be walked point to point in straight
// lines (and back round to its first point), each slot can walk straight onto its route, and
// each level's start has room for the player. The first fault is a ContentError naming the
// field, its value and the box in the way.
class ChapterRouteCheck {
public:
    // `root` is the file's top level, read already into `content`.
    static void check(const engine::ContentReader& root, const ChapterContent& content);

    ChapterRouteCheck() = delete;
};

} // namespace vantrel
