/*
 * Passes the right-hand position to the panel base, although the class name says Left.
 */
#include "ads/extraBigBannerWithIDLeftEnableDisable.h"

#include "ads/MediationSettings.h"

namespace vantrel {

extraBigBannerWithIDLeftEnableDisable::extraBigBannerWithIDLeftEnableDisable()
    : ExtraBannerPanel(MediationSettings::ExtraBannerPositionright) {}

} // namespace vantrel
