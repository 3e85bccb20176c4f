#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// One number for the game's content: every file under the content folder, by its path there and
// its bytes. A recorded run is only replayed on the content it was recorded with.
class ContentDigest {
public:
    // Throws std::runtime_error naming a file that cannot be read.
    static std::uint64_t of(const std::filesystem::path& folder);

    ContentDigest() = delete;
};

} // namespace engine
