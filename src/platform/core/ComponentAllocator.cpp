#include "platform/core/ComponentAllocator.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_ASAN 1
#endif
#endif

#ifdef VANTREL_ASAN
#include <sanitizer/asan_interface.h>
#define VANTREL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VANTREL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VANTREL_POISON(p, n) ((void)(p), (void)(n))
#define VANTREL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

constexpr std::size_t classCount = ComponentAllocator::largestPooled / ComponentAllocator::granularity;
constexpr std::size_t blocksPerSlab = 256;

// Free blocks are kept outside the blocks themselves, so a freed block holds nothing the
// allocator needs and can stay poisoned whole.
struct SizeClass {
    std::deque<void*> free;

    void* take(std::size_t blockSize) {
        if (free.empty()) {
            grow(blockSize);
        }
#ifdef VANTREL_ASAN
        // Oldest first: a freed block stays poisoned as long as possible.
        void* block = free.front();
        free.pop_front();
#else
        // Newest first: it is likely still in the cache.
        void* block = free.back();
        free.pop_back();
#endif
        VANTREL_UNPOISON(block, blockSize);
        return block;
    }

    void give(void* block, std::size_t blockSize) {
        VANTREL_POISON(block, blockSize);
        free.push_back(block);
    }

    void grow(std::size_t blockSize) {
        // Every block is aligned to the largest power of two that divides the block size.
        const std::size_t alignment = std::min<std::size_t>(blockSize & (~blockSize + 1), 4096);
        auto* base = static_cast<std::byte*>(::operator new(blockSize * blocksPerSlab, std::align_val_t{alignment}));
        VANTREL_POISON(base, blockSize * blocksPerSlab);
        // The first one handed out is the lowest address.
        for (std::size_t i = 0; i < blocksPerSlab; ++i) {
            free.push_back(base + i * blockSize);
        }
#ifndef VANTREL_ASAN
        std::reverse(free.end() - static_cast<std::ptrdiff_t>(blocksPerSlab), free.end());
#endif
    }
};

std::array<SizeClass, classCount>& classes() {
    // Never destroyed: components may outlive static destruction order (process-wide objects).
    static auto* table = new std::array<SizeClass, classCount>();
    return *table;
}

// The pooled block size for a request, or 0 when it is not pooled.
std::size_t blockSizeFor(std::size_t size, std::align_val_t alignment) {
    const auto align = std::max(static_cast<std::size_t>(alignment), ComponentAllocator::granularity);
    const std::size_t block = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    return block <= ComponentAllocator::largestPooled ? block : 0;
}

SizeClass& classFor(std::size_t blockSize) { return classes()[blockSize / ComponentAllocator::granularity - 1]; }

} // namespace

void* ComponentAllocator::allocate(std::size_t size, std::align_val_t alignment) {
    if (const std::size_t block = blockSizeFor(size, alignment)) {
        return classFor(block).take(block);
    }
    return ::operator new(size, alignment);
}

void ComponentAllocator::release(void* block, std::size_t size, std::align_val_t alignment) noexcept {
    if (block == nullptr) {
        return;
    }
    if (const std::size_t blockSize = blockSizeFor(size, alignment)) {
        classFor(blockSize).give(block, blockSize);
        return;
    }
    ::operator delete(block, size, alignment);
}

} // namespace engine
