#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

// The store's keys are short ("coins", "Chapter 3 unlocked"): a key of up to 16 bytes is read as
// at most two overlapping words and mixed by one wide multiply, with no loop and no library call.
struct SettingKeyHash {
    std::uint64_t operator()(std::string_view key) const noexcept {
        const unsigned char* at = reinterpret_cast<const unsigned char*>(key.data());
        const std::size_t size = key.size();
        std::uint64_t state = seed ^ size;
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        if (size <= 16) {
            if (size >= 8) {
                a = read64(at);
                b = read64(at + size - 8);
            } else if (size >= 4) {
                a = read32(at);
                b = read32(at + size - 4);
            } else if (size > 0) {
                a = (std::uint64_t{at[0]} << 16) | (std::uint64_t{at[size / 2]} << 8) | at[size - 1];
            }
        } else {
            std::size_t done = 0;
            for (; size - done > 16; done += 16) {
                state = mum(read64(at + done) ^ wordA, read64(at + done + 8) ^ state);
            }
            a = read64(at + size - 16);
            b = read64(at + size - 8);
        }
        return mum(a ^ wordA, b ^ state);
    }

private:
    static constexpr std::uint64_t seed = 0xA0761D6478BD642Full;
    static constexpr std::uint64_t wordA = 0xE7037ED1A0B428DBull;

    static std::uint64_t read64(const unsigned char* at) noexcept {
        std::uint64_t value;
        std::memcpy(&value, at, 8);
        return value;
    }
    static std::uint64_t read32(const unsigned char* at) noexcept {
        std::uint32_t value;
        std::memcpy(&value, at, 4);
        return value;
    }
    // Both halves of the 128-bit product folded together: every input bit reaches the low bits.
    __extension__ using Wide = unsigned __int128;  // g++'s; one mul instruction on x86-64 and arm64
    static std::uint64_t mum(std::uint64_t a, std::uint64_t b) noexcept {
        const Wide product = static_cast<Wide>(a) * b;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }
};

} // namespace engine
