#include "platform/app/ContentFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path ContentFolder::path() {
    if (const char* env = std::getenv("VANTREL_CONTENT_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    return VANTREL_BUILT_CONTENT_DIR;
}

} // namespace engine
