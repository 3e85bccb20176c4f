#pragma once

#include <filesystem>

namespace engine {

// Sets a file we cannot use aside instead of deleting it: the player (or we) may still want it.
class DamagedFile {
public:
    // Renames <file> to <file>.damaged-YYYYMMDD-HHMMSS (plus -N when taken), moving its -wal and
    // -shm along so SQLite still pairs them. Returns the new name; throws StoreError when a rename
    // fails, because starting fresh on top of the old file would lose it.
    static std::filesystem::path moveAside(const std::filesystem::path& file);
};

} // namespace engine
