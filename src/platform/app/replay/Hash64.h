#pragma once

#include "platform/core/BitCast.h"
#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a over bytes, 64 bits: enough to tell two runs or two content folders apart, and the
// same on every machine (values are fed by their bits, little end first).
class Hash64 {
public:
    void bytes(std::string_view data) {
        for (const char c : data) {
            byte(static_cast<unsigned char>(c));
        }
    }
    void number(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            byte(static_cast<unsigned char>(v >> (8 * i)));
        }
    }
    void number(float v) { number(static_cast<std::uint64_t>(bitCast<std::uint32_t>(v))); }
    void number(double v) { number(bitCast<std::uint64_t>(v)); }
    void text(std::string_view s) {
        number(static_cast<std::uint64_t>(s.size()));
        bytes(s);
    }
    std::uint64_t value() const { return value_; }

private:
    void byte(unsigned char b) {
        value_ ^= b;
        value_ *= 0x100000001b3ull;
    }
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

} // namespace engine
