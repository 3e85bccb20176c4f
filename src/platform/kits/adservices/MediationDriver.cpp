#include "platform/kits/adservices/MediationDriver.h"

#include "platform/core/Time.h"
#include "platform/kits/adservices/MediationWrapper.h"

namespace engine::ads {

void MediationDriver::onUpdate() {
    MediationWrapper& wrapper = MediationWrapper::instance();
    // A driver left over in an engine the wrapper has moved on from must not tick it twice.
    if (wrapper.drives(*this)) {
        wrapper.tick(time().unscaledDeltaTime());
    }
}

} // namespace engine::ads
