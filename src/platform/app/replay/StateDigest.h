#pragma once

#include <cstdint>

namespace engine {

class Engine;
class SettingsStore;

// One number for the state of a run at the end of a frame: the clocks, the time scale, the
// active scene, every shown object's name and local placement (the level's scene and the one
// kept across loads, in tree order), and every stored value. Two runs with the same digests
// frame by frame played the same.
class StateDigest {
public:
    static std::uint64_t of(Engine& engine, const SettingsStore& store);
    static std::uint64_t ofStore(const SettingsStore& store);

    StateDigest() = delete;
};

} // namespace engine
