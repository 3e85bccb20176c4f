#include "platform/kits/adservices/MediationDriver.h"

#include "platform/core/Time.h"
#include "platform/kits/adservices/AudienceNetwork.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/adservices/VideoAdService.h"

namespace engine::ads {

void MediationDriver::onUpdate() {
    MediationWrapper& wrapper = MediationWrapper::instance();
    // A driver left over in an engine the wrapper has moved on from must not tick it twice.
    if (wrapper.drives(*this)) {
        const float real = time().unscaledDeltaTime();
        wrapper.tick(real);
        AudienceNetwork::instance().tick(real);
        VideoAdService::instance().tick(real);
    }
}

} // namespace engine::ads
