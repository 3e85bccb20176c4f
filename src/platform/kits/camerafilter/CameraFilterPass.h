#pragma once

#include "platform/core/Color.h"
#include "platform/render/GlProgram.h"

#include <vector>

namespace engine {

// The full-screen passes of the camera filters, drawn over the 3D view and under the overlay UI:
// each ColorFilter tint multiplies the picture (blended in by its alpha), then the BloodOverlay
// darkens the edges to red. Needs a current OpenGL context.
class CameraFilterPass {
public:
    CameraFilterPass();
    ~CameraFilterPass();
    CameraFilterPass(const CameraFilterPass&) = delete;
    CameraFilterPass& operator=(const CameraFilterPass&) = delete;

    void draw(const std::vector<Color>& tints, float blood);

private:
    GlProgram tint_;
    GlProgram blood_;
    unsigned int vao_ = 0;
};

} // namespace engine
