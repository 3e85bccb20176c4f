#pragma once

#include "ads/ExtraBannerPanel.h"

namespace vantrel {

// The extra banner of the bottom left corner.
class extraBigBannerWithIDRightEnableDisable : public ExtraBannerPanel {
public:
    extraBigBannerWithIDRightEnableDisable();
};

} // namespace vantrel
