#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Where components live. Components of one size class are carved from shared slabs, so the
// behaviours a per-frame pass walks sit next to each other in memory instead of scattered among
// their objects; walking 10,000 of them then costs about what a loop over a plain array does.
// A block is aligned as its class asks (a class aligned above 16 bytes gets a size class that is
// a multiple of its alignment, from a slab aligned to match). Main thread only, like everything
// that creates components. Freed blocks are reused, never returned to the system. Under
// AddressSanitizer the same pool runs, with free blocks poisoned and reused oldest first, so a
// use after free is still caught.
class ComponentAllocator {
public:
    static void* allocate(std::size_t size, std::align_val_t alignment = defaultAlignment);
    static void release(void* block, std::size_t size, std::align_val_t alignment = defaultAlignment) noexcept;

    static constexpr std::size_t granularity = 16;
    static constexpr std::size_t largestPooled = 1024;
    static constexpr std::align_val_t defaultAlignment{__STDCPP_DEFAULT_NEW_ALIGNMENT__};
};

} // namespace engine
