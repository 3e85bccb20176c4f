#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where an installed game keeps its files: the shared folder (content and fonts) sits at a fixed
// place relative to the executable (`../share/vantrel` from `bin/`), found from the executable's
// own path at run time, so the installed tree works wherever it is copied or moved.
class InstallLayout {
public:
    static std::filesystem::path executable();
    // The installed shared folder, if there is one beside the executable (not in a build folder).
    static std::optional<std::filesystem::path> sharedFolder();
};

} // namespace engine
