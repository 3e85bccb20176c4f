#pragma once

#include <string>

namespace vantrel {

// What both of the second network's behaviours do when they are created: start its SDK with the
// consent flag, register the deployment's test device, initialise the SDK's settings.
class AudienceSdk {
public:
    static void start(const std::string& testDeviceId);

    AudienceSdk() = delete;
};

} // namespace vantrel
