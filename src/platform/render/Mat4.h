#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <array>

namespace engine {

// Column-major 4x4 matrix, the layout OpenGL takes as is. Points are columns: p' = M * p.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 rotation(Quat q);
    static Mat4 scale(Vec3 s);
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Camera view: world to camera space (x right, y up, z forward, the engine's convention).
    static Mat4 view(Vec3 eye, Quat rotation);
    // Perspective for a camera that looks along +z; depth maps near to -1 and far to +1.
    static Mat4 perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip);
    // Screen pixels (origin bottom left) to clip space.
    static Mat4 orthographic(float width, float height);

    float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    // x, y, z divided by w: where a point lands in normalised device coordinates.
    Vec3 project(Vec3 p) const;
};

} // namespace engine
