#pragma once

namespace engine {

class GameObject;

// Puts one joint tree in the pose of another, matching joints by name level by level. This is
// how a dead body left in a living character's place takes the pose it fell in.
class PoseCopier {
public:
    // Local placements: each child of `from` finds the child of `to` with its name and takes its
    // local position, rotation and scale, then the same one level down; parts the other tree
    // lacks are passed over. With `includeRoot` the roots' local placements are copied too.
    // Returns how many objects took a placement.
    static int copy(const GameObject& from, GameObject& to, bool includeRoot = false);

    // World placements, root first: `to` takes the world position and rotation of `from`; then
    // each direct child of `to` looks for a direct child of `from` with its name (the first one)
    // and, where there is one, the pair is copied the same way. Children without a namesake keep
    // their own pose; scales are left alone. Because it works in world space, a body whose
    // joints sit at other offsets or under other scales still lies exactly where the living one
    // stood. Returns how many objects took a placement.
    static int copyWorld(const GameObject& from, GameObject& to);

    PoseCopier() = delete;

private:
    static int copyChildren(const GameObject& from, GameObject& to);
};

} // namespace engine
