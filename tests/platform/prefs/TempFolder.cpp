/*
 * Makes an empty folder of its own under the system's temporary directory, told apart by process
 * id and a running count.
 */
#include "platform/prefs/TempFolder.h"

#include <string>
#include <system_error>

#include <unistd.h>

namespace engine::testing {

TempFolder::TempFolder() {
    static int made = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("vantrel-prefs-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A throw from a destructor would end the program, so a failed removal is dropped.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace engine::testing
