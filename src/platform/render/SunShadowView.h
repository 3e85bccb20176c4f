#pragma once

#include "platform/core/Vec3.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Frustum.h"
#include "platform/render/Mat4.h"

namespace engine {

// Where the sun's shadow map lies in a frame: a square `2 * distance` across, seen straight
// down the sun's direction, around the camera. It moves in steps of an eighth of its size
// (whole texels), never with the camera's turning: standing shadows neither shimmer nor make
// the map be drawn again while the player walks within a step.
class SunShadowView {
public:
    // A block of the map's texels, [x0, x1) by [y0, y1).
    struct Texels {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        void cover(const Texels& other);
    };

    // How far along the sun's direction, either side of the centre, casters and receivers count.
    static constexpr float depthRange = 100.0f;

    static constexpr int stepsAcross = 8;

    SunShadowView(Vec3 eye, Vec3 sunDirection, const SunShadows& settings);

    // World to the map's clip space, for drawing the casters.
    const Mat4& viewProjection() const { return viewProjection_; }
    // World to the map's texture coordinates (0 to 1) and depth (0 near the sun, 1 far).
    const Mat4& textureMatrix() const { return textureMatrix_; }
    Vec3 centre() const { return centre_; }
    // Whether anything in this sphere can throw a shadow into the map.
    bool reaches(Vec3 centre, float radius) const { return bounds_.mayContain(centre, radius); }
    // The texels whatever is in the sphere can be drawn on, a texel more all round, within the map.
    Texels texelsOf(Vec3 centre, float radius) const;
    Texels whole() const { return {0, 0, resolution_, resolution_}; }

private:
    int resolution_;
    float halfSize_;
    Vec3 centre_;
    Mat4 viewProjection_;
    Mat4 textureMatrix_;
    Frustum bounds_;
};

} // namespace engine
