#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// One stored preference. The alternative held is the type the value was written with.
using SettingValue = std::variant<int, float, std::string>;

template <class T>
constexpr std::string_view settingTypeName() {
    if constexpr (std::is_same_v<T, int>) {
        return "int";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else {
        return "string";
    }
}

inline std::string_view settingTypeName(const SettingValue& value) {
    return std::visit([](const auto& held) { return settingTypeName<std::decay_t<decltype(held)>>(); },
                      value);
}

} // namespace engine
