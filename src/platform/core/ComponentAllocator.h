#pragma once

#include <cstddef>

namespace engine {

// Where components live. Components of one size class are carved from shared slabs, so the
// behaviours a per-frame pass walks sit next to each other in memory instead of scattered among
// their objects; walking 10,000 of them then costs about what a loop over a plain array does.
// Main thread only, like everything that creates components. Freed blocks are reused, never
// returned to the system. Under AddressSanitizer it hands out ordinary heap blocks so that
// use-after-free is still caught.
class ComponentAllocator {
public:
    static void* allocate(std::size_t size);
    static void release(void* block, std::size_t size) noexcept;

    static constexpr std::size_t granularity = 16;
    static constexpr std::size_t largestPooled = 1024;
};

} // namespace engine
