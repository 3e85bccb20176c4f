#pragma once

#include <string_view>

namespace engine {

class PermissionBackend;

// Runtime permissions of the platform the game runs on, by their platform name
// ("android.permission.READ_PHONE_STATE"). The desktop's backend is used unless another one
// (a phone port, a test) is put in its place.
class Permissions {
public:
    static bool isGranted(std::string_view permission);
    static void request(std::string_view permission);

    // Not owned; nullptr puts the desktop's back, with nothing granted yet.
    static void useBackend(PermissionBackend* backend);

    Permissions() = delete;

private:
    static PermissionBackend& backend();
};

} // namespace engine
