#pragma once

#include "platform/prefs/SettingValue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The store's values in memory, found by key without building a string: entries in the order
// they were first written, and an open-addressed index of power-of-two size over them, so a read
// is one hash, a mask and, almost always, one key comparison. Keys are never removed one by one.
class SettingTable {
public:
    using Entry = std::pair<std::string, SettingValue>;

    const SettingValue* find(std::string_view key) const;
    SettingValue* find(std::string_view key);
    // Adds the key or replaces its value.
    void set(std::string_view key, SettingValue value);
    void clear();
    const std::vector<Entry>& entries() const { return entries_; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t entry = empty;
    };
    static constexpr std::uint32_t empty = ~std::uint32_t{0};

    std::size_t slotOf(std::string_view key, std::uint64_t hash) const;
    void grow();

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
};

} // namespace engine
