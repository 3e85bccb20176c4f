/*
 * Starts the audience network in a fixed order: SDK, test device, settings. Consent is read at the
 * call, so userConsent must be set beforehand.
 */
#include "ads/AudienceSdk.h"

#include "ads/MediationSettings.h"
#include "platform/kits/adservices/AudienceNetwork.h"

namespace vantrel {

void AudienceSdk::start(const std::string& testDeviceId) {
    engine::ads::AudienceNetwork& network = engine::ads::AudienceNetwork::instance();
    network.startSdk(MediationSettings::userConsent);
    // An empty id registers no test device.
    if (!testDeviceId.empty()) {
        network.addTestDevice(testDeviceId);
    }
    network.initialiseSettings();
}

} // namespace vantrel
