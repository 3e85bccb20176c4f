#pragma once

namespace engine {

class GameObject;

// Puts one joint tree in the pose of another: each child of `from` finds the child of `to` with
// its name and takes its local position, rotation and scale, then the same one level down. This
// is how a dead body left in a living character's place takes the pose it fell in. Parts the
// other tree lacks are passed over.
class PoseCopier {
public:
    // With `includeRoot` the roots' local placements are copied too. Returns how many objects
    // took a placement.
    static int copy(const GameObject& from, GameObject& to, bool includeRoot = false);

    PoseCopier() = delete;

private:
    static int copyChildren(const GameObject& from, GameObject& to);
};

} // namespace engine
