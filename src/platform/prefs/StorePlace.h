#pragma once

#include <filesystem>

namespace engine {

// Makes sure the settings file's folder exists and can hold it before SQLite sees the file, so the
// player reads what is wrong with the folder or file and what to do about it, instead of SQLite's
// "disk I/O error". Throws StoreError.
class StorePlace {
public:
    static void prepare(const std::filesystem::path& file);

    StorePlace() = delete;
};

} // namespace engine
