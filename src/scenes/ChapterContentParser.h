#pragma once

#include "platform/content/ContentReader.h"
#include "scenes/ChapterContent.h"

namespace vantrel {

// Reads the sections of a chapter content file into a ChapterContent, section by section; every
// bad field ends the reading with a ContentError.
class ChapterContentParser {
public:
    static ChapterContent read(const engine::ContentReader& root);

    ChapterContentParser() = delete;

private:
    static ChapterContent::Look look(const engine::ContentReader& r);
    static ChapterContent::Arena arena(const engine::ContentReader& r);
    static ChapterContent::BoxGroup boxGroup(const engine::ContentReader& r, const ChapterContent::Arena& arena);
    static ChapterContent::PropGroup propGroup(const engine::ContentReader& r, const ChapterContent::Arena& arena);
    static ChapterContent::Player player(const engine::ContentReader& r);
    static ChapterContent::Weapons weapons(const engine::ContentReader& r);
    static ChapterContent::Weapon weapon(const engine::ContentReader& r);
    static ChapterContent::EnemyTemplate enemyTemplate(const std::string& name, const engine::ContentReader& r);
    static void waypointLists(const engine::ContentReader& r, ChapterContent& out);
    static ChapterContent::Level level(const engine::ContentReader& r, const ChapterContent& content);
    // The start's yaw must look at the middle of the first stage's enemy slots.
    static void checkStartFacing(const engine::ContentReader& yaw, const ChapterContent::Level& level);
    static ChapterContent::Stage stage(const engine::ContentReader& r, const ChapterContent& content);
    static ChapterContent::Texts texts(const engine::ContentReader& r);

    // A position the player or an enemy can stand at: on the arena's floor.
    static engine::Vec3 floorPoint(const engine::ContentReader& r, const ChapterContent::Arena& arena);
    // A name that must be a key of `table`.
    template <class Table>
    static std::string nameIn(const engine::ContentReader& r, const Table& table, const char* what);
};

} // namespace vantrel
