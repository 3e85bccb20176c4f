#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

// std::bit_cast for the standard libraries that lack it (the web toolchain's libc++ 13).
template <class To, class From>
To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace engine
