/*
 * Keeps entries in a vector and finds them through a separate slot array holding each entry's hash
 * and position. Lookup, insertion and regrowth share one probe, which ends only at a match or an
 * empty slot, so insertion grows the index before it would pass half full.
 */
#include "platform/prefs/SettingTable.h"

#include "platform/prefs/SettingKeyHash.h"

namespace engine {

// Returns the key's slot, or the empty slot where it belongs. The slot array must not be empty
// here.
std::size_t SettingTable::slotOf(std::string_view key, std::uint64_t hash) const {
    // Linear probing: at most half the slots are used, so the run ends at an empty slot soon.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.entry == empty || (slot.hash == hash && entries_[slot.entry].first == key)) {
            return i;
        }
    }
}

// The pointer leads into the entry vector, so adding a new key or clearing the table can
// invalidate it.
const SettingValue* SettingTable::find(std::string_view key) const {
    if (slots_.empty()) {
        return nullptr;
    }
    const Slot& slot = slots_[slotOf(key, SettingKeyHash{}(key))];
    return slot.entry == empty ? nullptr : &entries_[slot.entry].second;
}

SettingValue* SettingTable::find(std::string_view key) {
    return const_cast<SettingValue*>(static_cast<const SettingTable&>(*this).find(key));
}

void SettingTable::set(std::string_view key, SettingValue value) {
    if (SettingValue* held = find(key)) {
        *held = std::move(value);
        return;
    }
    // With 64 slots the 32nd entry still fits (64 > 64 is false); the 33rd gives 66 and doubles
    // the index to 128.
    if ((entries_.size() + 1) * 2 > slots_.size()) {
        grow();
    }
    const std::uint64_t hash = SettingKeyHash{}(key);
    // The current size is the position the entry appended next will get.
    slots_[slotOf(key, hash)] = Slot{hash, static_cast<std::uint32_t>(entries_.size())};
    entries_.emplace_back(std::string(key), std::move(value));
}

void SettingTable::grow() {
    // A slot's place depends on the mask, so a new size means placing every entry again.
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, Slot{});
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        const std::uint64_t hash = SettingKeyHash{}(entries_[i].first);
        slots_[slotOf(entries_[i].first, hash)] = Slot{hash, i};
    }
}

void SettingTable::clear() {
    entries_.clear();
    slots_.clear();
}

} // namespace engine
