#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/render/Mesh.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A jointed low-poly figure as data: a tree of joints, each placed in its parent, each carrying
// primitive shapes. The FigureBuilder turns it into scene objects: one object per joint (what
// clips move) and, under it, one per shape. Colours are named in a palette, so variants of one
// figure (a uniform, a fur) differ only there.
struct FigureDefinition {
    struct Part {
        std::string name;
        MeshKind shape = MeshKind::Box;
        // Width, height and depth in metres, whatever the shape (the builder scales the mesh to it).
        Vec3 size = Vec3::one();
        // Centre and Euler degrees in the joint's space.
        Vec3 offset;
        Vec3 rotation;
        std::string color;
    };
    struct Joint {
        std::string name;
        // Empty for the root joint; otherwise a joint listed earlier.
        std::string parent;
        // Rest pose in the parent's space; clips replace it while they play.
        Vec3 position;
        Vec3 rotation;
        std::vector<Part> parts;
    };

    std::map<std::string, Color, std::less<>> palette;
    // Parents before their children; the first is the root joint.
    std::vector<Joint> joints;

    const Joint* joint(std::string_view name) const {
        for (const Joint& j : joints) {
            if (j.name == name) return &j;
        }
        return nullptr;
    }
};

} // namespace engine
