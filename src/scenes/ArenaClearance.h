#pragma once

#include "platform/core/Vec3.h"
#include "scenes/ChapterContent.h"

#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// Where something round can stand and walk in straight lines in a chapter's arena: the boxes of
// its walls, crates and cover, and the boundary. Enemies walk their routes in straight lines and
// nothing steers them round a box, so one sent through a box stays pressed against it.
class ArenaClearance {
public:
    // The enemies' hit capsule is 0.7 m across.
    static constexpr float enemyRadius = 0.35f;

    explicit ArenaClearance(const ChapterContent::Arena& arena);

    // The content path of the first piece (a box, or "arena.boundary") that a circle of `radius`
    // touches while its centre moves from `from` to `to` on the floor; none when the way is clear.
    // `from` == `to` asks whether it can stand there.
    std::optional<std::string> blocking(engine::Vec3 from, engine::Vec3 to, float radius) const;

private:
    struct Piece {
        std::string path;
        float x = 0;
        float z = 0;
        float halfX = 0;
        float halfZ = 0;
        float cos = 1;
        float sin = 0;
    };

    static bool crosses(const Piece& piece, engine::Vec3 from, engine::Vec3 to, float radius);
    void addGroup(const char* name, const ChapterContent::BoxGroup& group);

    float halfFloorX_ = 0;
    float halfFloorZ_ = 0;
    std::vector<Piece> pieces_;
};

} // namespace vantrel
