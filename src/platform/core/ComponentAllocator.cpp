#include "platform/core/ComponentAllocator.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_PLAIN_HEAP 1
#endif
#endif

namespace engine {

#ifndef VANTREL_PLAIN_HEAP
namespace {

constexpr std::size_t classCount = ComponentAllocator::largestPooled / ComponentAllocator::granularity;
constexpr std::size_t blocksPerSlab = 256;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> slabs;

    void* take(std::size_t blockSize) {
        if (free == nullptr) {
            grow(blockSize);
        }
        FreeBlock* block = free;
        free = block->next;
        return block;
    }

    void give(void* p) {
        auto* block = static_cast<FreeBlock*>(p);
        block->next = free;
        free = block;
    }

    void grow(std::size_t blockSize) {
        auto slab = std::make_unique<std::byte[]>(blockSize * blocksPerSlab);
        std::byte* base = slab.get();
        // Thread the new blocks so the first one handed out is the lowest address.
        for (std::size_t i = blocksPerSlab; i-- > 0;) {
            give(base + i * blockSize);
        }
        slabs.push_back(std::move(slab));
    }
};

std::array<SizeClass, classCount>& classes() {
    // Never destroyed: components may outlive static destruction order (process-wide objects).
    static auto* table = new std::array<SizeClass, classCount>();
    return *table;
}

std::size_t classIndex(std::size_t size) {
    return (size + ComponentAllocator::granularity - 1) / ComponentAllocator::granularity - 1;
}

} // namespace
#endif

void* ComponentAllocator::allocate(std::size_t size) {
#ifndef VANTREL_PLAIN_HEAP
    if (size > 0 && size <= largestPooled) {
        const std::size_t index = classIndex(size);
        return classes()[index].take((index + 1) * granularity);
    }
#endif
    return ::operator new(size);
}

void ComponentAllocator::release(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
#ifndef VANTREL_PLAIN_HEAP
    if (size > 0 && size <= largestPooled) {
        classes()[classIndex(size)].give(block);
        return;
    }
#endif
    ::operator delete(block, size);
}

} // namespace engine
