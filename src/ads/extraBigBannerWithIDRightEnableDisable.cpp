/*
 * Passes the left-hand position to the panel base, although the class name says Right.
 */
#include "ads/extraBigBannerWithIDRightEnableDisable.h"

#include "ads/MediationSettings.h"

namespace vantrel {

extraBigBannerWithIDRightEnableDisable::extraBigBannerWithIDRightEnableDisable()
    : ExtraBannerPanel(MediationSettings::ExtraBannerPositionLeft) {}

} // namespace vantrel
