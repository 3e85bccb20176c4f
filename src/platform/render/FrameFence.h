#pragma once

namespace engine {

// Keeps the CPU at most one frame ahead of the GPU: a fence after each shown frame, waited on
// before the next one is drawn. A driver whose swap does not block (an offscreen surface, some
// compositors) would otherwise queue frames without end, its memory climbing by gigabytes a
// minute. Needs the frame's GL context current.
class FrameFence {
public:
    FrameFence() = default;
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // After the frame has been handed to the swap.
    void frameSubmitted();
    // Before drawing the next frame: returns once the GPU has finished the one before.
    void waitForPrevious();

private:
    void* fence_ = nullptr;  // GLsync
};

} // namespace engine
