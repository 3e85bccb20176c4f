#pragma once

#include "platform/core/Vec3.h"

#include <cstdint>
#include <vector>

namespace engine {

// The procedural shapes, sized as the game's content expects at scale 1: a unit box, a sphere of
// diameter 1, a capsule and a cylinder 2 tall and 1 across (both along y), a 10 x 10 plane lying
// in xz facing up. All are centred on the origin.
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane };

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

// Triangles with outward unit normals; each triangle (a, b, c) has (b - a) x (c - a) pointing
// along its outward side.
class Mesh {
public:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    static Mesh build(MeshKind kind);
    // The radius of a sphere around the origin that holds the whole shape at scale 1.
    static float boundingRadius(MeshKind kind);
    static Mesh box();
    static Mesh sphere(int slices = 24, int stacks = 16);
    static Mesh capsule(int slices = 24, int stacks = 16);
    static Mesh cylinder(int slices = 24);
    static Mesh plane();

    std::size_t triangleCount() const { return indices.size() / 3; }

private:
    // One point of the outline a lathed shape sweeps around the y axis.
    struct ProfilePoint {
        float radius;
        float y;
        float normalRadius;
        float normalY;
    };
    static Mesh lathe(const std::vector<ProfilePoint>& profile, int slices);
    void addQuad(Vec3 centre, Vec3 u, Vec3 v);
};

} // namespace engine
