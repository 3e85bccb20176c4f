/*
 * Draws the camera tints and the blood vignette by blending one screen-covering triangle per pass
 * over the picture already in the framebuffer. Tints go first, so they do not recolour the blood.
 * Depth testing and culling are left off and blending on afterwards.
 */
#include "platform/kits/camerafilter/CameraFilterPass.h"

#include "platform/render/GlApi.h"

namespace engine {

namespace {
// One triangle that covers the screen, made from the vertex index alone.
constexpr const char* fullScreen = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* tintSource = R"(#version 330 core
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(vec3(1.0), uTint.rgb, uTint.a), 1.0);
}
)";

// At intensity 1 the centre gets alpha 0.15 and the corners 0.9, the cap that keeps some of the
// picture visible.
constexpr const char* bloodSource = R"(#version 330 core
in vec2 vUv;
uniform float uIntensity;
out vec4 fragColor;
void main() {
    float edge = smoothstep(0.25, 0.95, length((vUv - 0.5) * vec2(1.6, 1.9)));
    float a = clamp(uIntensity * (0.15 + 0.85 * edge), 0.0, 0.9);
    fragColor = vec4(0.55 * (1.0 - 0.4 * edge), 0.0, 0.0, a);
}
)";
} // namespace

// The core profile refuses to draw without a bound vertex array, even though this one holds no
// attributes.
CameraFilterPass::CameraFilterPass() : tint_("colour filter", fullScreen, tintSource), blood_("blood overlay", fullScreen, bloodSource) {
    glGenVertexArrays(1, &vao_);
}

CameraFilterPass::~CameraFilterPass() { glDeleteVertexArrays(1, &vao_); }

void CameraFilterPass::draw(const std::vector<Color>& tints, float blood) {
    if (tints.empty() && blood <= 0) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao_);
    if (!tints.empty()) {
        // Multiply: the picture times the fragment's colour.
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
        tint_.use();
        for (const Color& t : tints) {
            tint_.set("uTint", t);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
    }
    if (blood > 0) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        blood_.use();
        blood_.set("uIntensity", blood);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
}

} // namespace engine
