#pragma once

#include "platform/anim/FigureDefinition.h"
#include "platform/core/Vec3.h"

#include <string>

namespace engine {

class GameObject;
class Scene;

// Makes the object tree of a figure: a root object named `name` (under `parent`, or among the
// scene's roots), the joints under it by their names, and each joint's shapes as children with
// a MeshRenderer. Nothing else: the caller adds the player or state machine, colliders and
// sockets' contents. Throws std::invalid_argument for a definition that does not hold together
// (a parent not listed before its child, a colour not in the palette).
class FigureBuilder {
public:
    static GameObject& build(Scene& scene, const FigureDefinition& figure, std::string name,
                             GameObject* parent = nullptr);
    // The scale that gives a primitive mesh of this kind the width, height and depth `size`.
    static Vec3 meshScale(MeshKind shape, Vec3 size);

    FigureBuilder() = delete;

private:
    static void addPart(GameObject& joint, const FigureDefinition::Part& part, const FigureDefinition& figure);
};

} // namespace engine
