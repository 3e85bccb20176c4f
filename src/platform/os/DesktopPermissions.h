#pragma once

#include "platform/os/PermissionBackend.h"

#include <set>
#include <string>

namespace engine {

// The desktop grants every permission the moment it is requested, without asking the player:
// there is no such thing as a phone-state permission to withhold here.
class DesktopPermissions : public PermissionBackend {
public:
    bool isGranted(std::string_view permission) const override;
    void request(std::string_view permission) override;

private:
    std::set<std::string, std::less<>> granted_;
};

} // namespace engine
