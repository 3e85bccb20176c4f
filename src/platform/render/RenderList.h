#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/render/Mat4.h"
#include "platform/render/Mesh.h"
#include "platform/render/Atmosphere.h"

#include <vector>

namespace engine {

class Camera;
class Canvas;
class Engine;
class GameObject;

// What one frame shows, gathered from the engine's scenes (the level's, then the one that
// survives loads) without touching a graphics API: the view, the lit meshes, the flat quads and
// the canvases in drawing order. Only active objects and enabled components count.
class RenderList {
public:
    struct MeshDraw {
        MeshKind mesh;
        Mat4 model;
        Mat4 normalMatrix;  // rotation over scale: keeps normals right under uneven scaling
        Color color;
    };
    struct QuadDraw {
        Vec3 centre;
        Vec3 halfRight;
        Vec3 halfUp;
        Color color;
        float depth;  // along the camera's forward, for back-to-front order
    };
    struct LightDraw {
        Vec3 direction;  // the way the light travels
        Color color;     // times intensity
    };
    static constexpr std::size_t maxLights = 4;

    static RenderList collect(Engine& engine);

    const Camera* camera = nullptr;
    Mat4 view;
    Mat4 projection;
    Atmosphere atmosphere;  // the scene's SceneLighting, or the defaults
    std::vector<LightDraw> lights;
    std::vector<MeshDraw> meshes;
    // Billboards and decals together, farthest first.
    std::vector<QuadDraw> quads;
    // Overlays bottom first: by sort order, then tree order.
    std::vector<const Canvas*> overlays;
    // World-space canvases, farthest first.
    std::vector<const Canvas*> worldCanvases;
    // Aiming marks to draw at the centre of the screen, over everything.
    struct CrosshairDraw {
        Color color;
        float size;  // reference pixels (1920 × 1080)
    };
    std::vector<CrosshairDraw> crosshairs;
    // The camera filters on the camera's object.
    std::vector<Color> tints;
    float blood = 0;

private:
    struct Walk;
    void visit(GameObject& object, Walk& walk);
    void pickCamera(const std::vector<const Camera*>& cameras);
    void finish(Engine& engine);
};

} // namespace engine
