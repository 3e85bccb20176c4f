/*
 * Creates the scene objects of a figure in one pass over its joints, in the order listed. Each
 * joint is recorded by name once made, so later joints can find their parent, and its parts are
 * added as child objects that carry the meshes. A definition that breaks the order, repeats a
 * joint name or uses an unknown colour throws midway.
 */
#include "platform/anim/FigureBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Quat.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

#include <stdexcept>
#include <unordered_map>

namespace engine {

Vec3 FigureBuilder::meshScale(MeshKind shape, Vec3 size) {
    switch (shape) {
    case MeshKind::Capsule:
    case MeshKind::Cylinder:
        // A capsule meant to be 1.8 tall gets a y scale of 0.9.
        return {size.x, size.y / 2, size.z};  // the meshes are 2 tall
    case MeshKind::Plane:
        // A plane has no thickness to scale, so size.y is ignored; a width of 5 gives an x scale
        // of 0.5.
        return {size.x / 10, 1, size.z / 10};  // 10 x 10, flat
    case MeshKind::Box:
    case MeshKind::Sphere:
        break;
    }
    return size;
}

GameObject& FigureBuilder::build(Scene& scene, const FigureDefinition& figure, std::string name, GameObject* parent) {
    GameObject& root = scene.createObject(std::move(name), parent);
    std::unordered_map<std::string, GameObject*> made;
    for (const FigureDefinition::Joint& j : figure.joints) {
        GameObject* under = &root;
        if (!j.parent.empty()) {
            const auto found = made.find(j.parent);
            // This also catches a joint that names itself as parent, since it is recorded only
            // after it is made.
            if (found == made.end()) {
                throw std::invalid_argument("joint \"" + j.name + "\" comes before its parent \"" + j.parent + "\"");
            }
            under = found->second;
        }
        if (made.contains(j.name)) {
            throw std::invalid_argument("two joints are called \"" + j.name + "\"");
        }
        GameObject& joint = scene.createObject(j.name, under);
        joint.transform().setLocalPosition(j.position);
        joint.transform().setLocalRotation(Quat::euler(j.rotation));
        for (const FigureDefinition::Part& p : j.parts) {
            addPart(joint, p, figure);
        }
        made.emplace(j.name, &joint);
    }
    return root;
}

void FigureBuilder::addPart(GameObject& joint, const FigureDefinition::Part& part, const FigureDefinition& figure) {
    // Looked up before the object is created, so a part with an unknown colour adds nothing to the
    // joint.
    const auto colour = figure.palette.find(part.color);
    if (colour == figure.palette.end()) {
        throw std::invalid_argument("part \"" + part.name + "\" names colour \"" + part.color + "\", not in the palette");
    }
    GameObject& object = joint.scene().createObject(part.name, &joint);
    object.transform().setLocalPosition(part.offset);
    object.transform().setLocalRotation(Quat::euler(part.rotation));
    // The scale goes on the part's own object and not on the joint, where it would stretch the
    // child joints as well.
    object.transform().setLocalScale(meshScale(part.shape, part.size));
    auto& mesh = object.addComponent<MeshRenderer>();
    mesh.mesh = part.shape;
    mesh.color = colour->second;
}

} // namespace engine
