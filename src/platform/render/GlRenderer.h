#pragma once

#include "platform/render/FontAtlas.h"
#include "platform/render/IconSet.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiVertex.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class CameraFilterPass;
class GlMeshPass;
class GlUiPass;
class RenderList;

// The OpenGL 3.3 renderer. Each frame, in this order: the sky colour; the opaque meshes lit by
// the directional lights and the ambient colour, fogged; billboards and decals; world-space
// canvases; the camera filters; then the overlay canvases, bottom first. Needs a current
// context (Window makes one); throws std::runtime_error when a shader or the font fails.
class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(const std::filesystem::path& font = FontAtlas::defaultFont());
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void render(Engine& engine) override;
    // The pictures of named sprites; without them every named sprite is a lettered panel.
    void setIcons(IconSet icons) { icons_ = std::move(icons); }
    // What the last frame drew; read it before the window presents the frame.
    Picture readFrame() const;

private:
    void drawQuads(const RenderList& list);
    void drawWorldCanvases(const RenderList& list);
    void drawOverlays(const RenderList& list, Engine& engine);

    FontAtlas font_;
    IconSet icons_;
    std::unique_ptr<GlMeshPass> meshes_;
    std::unique_ptr<GlUiPass> ui_;
    std::unique_ptr<CameraFilterPass> filters_;
    std::vector<UiVertex> scratch_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
