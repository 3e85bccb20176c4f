#pragma once

#include "ads/ExtraBannerPanel.h"

namespace vantrel {

// The extra banner of the bottom right corner.
class extraBigBannerWithIDLeftEnableDisable : public ExtraBannerPanel {
public:
    extraBigBannerWithIDLeftEnableDisable();
};

} // namespace vantrel
