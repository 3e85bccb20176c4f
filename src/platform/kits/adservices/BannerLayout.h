#pragma once

#include "platform/core/Rect.h"
#include "platform/kits/adservices/AdPosition.h"
#include "platform/kits/adservices/AdSize.h"

namespace engine::ads {

// Where the networks' adverts land on the overlay canvas (1920 x 1080 reference pixels, origin
// bottom left, stretched to the window). The networks measure in density-independent pixels;
// the window counts as a 960 x 540 one, so a 400 x 45 banner keeps its share of any window.
class BannerLayout {
public:
    static constexpr float referencePerDp = 2.0f;

    static Rect areaOf(AdSize size, AdPosition position);
    // A rectangle given from the top-left corner, as the second network places its banner.
    static Rect areaFromTopLeft(int x, int y, int width, int height);

    BannerLayout() = delete;
};

} // namespace engine::ads
