#include "platform/render/FrameFence.h"

#include "platform/core/Log.h"

#include "platform/render/GlApi.h"

#include <cstdint>

namespace engine {

namespace {
GLsync sync(void* fence) { return static_cast<GLsync>(fence); }
// Long enough for any real frame; a GPU that takes longer has hung, and the game should not.
constexpr std::uint64_t longestWaitNs = 1'000'000'000;
} // namespace

FrameFence::~FrameFence() {
    if (fence_ != nullptr) {
        glDeleteSync(sync(fence_));
    }
}

void FrameFence::frameSubmitted() {
    if (fence_ != nullptr) {
        glDeleteSync(sync(fence_));
    }
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void FrameFence::waitForPrevious() {
    if (fence_ == nullptr) {
        return;
    }
#ifdef __EMSCRIPTEN__
    // WebGL2 never blocks on a fence (its longest client wait is zero); the browser paces frames.
    glDeleteSync(sync(fence_));
    fence_ = nullptr;
    return;
#endif
    const GLenum result = glClientWaitSync(sync(fence_), GL_SYNC_FLUSH_COMMANDS_BIT, longestWaitNs);
    if (result == GL_TIMEOUT_EXPIRED || result == GL_WAIT_FAILED) {
        Log::warning("the GPU took over a second for one frame; drawing the next one anyway");
    }
    glDeleteSync(sync(fence_));
    fence_ = nullptr;
}

} // namespace engine
