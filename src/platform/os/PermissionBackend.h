#pragma once

#include <string_view>

namespace engine {

// How one platform answers runtime permission requests (a phone asks the player; the desktop
// has nothing to ask).
class PermissionBackend {
public:
    virtual ~PermissionBackend() = default;
    virtual bool isGranted(std::string_view permission) const = 0;
    // Asks for it; the answer may come later or never. Callers never wait for it.
    virtual void request(std::string_view permission) = 0;
};

} // namespace engine
