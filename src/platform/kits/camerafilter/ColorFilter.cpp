/*
 * Combines the tint's alpha with a strength limited to 0 to 1.
 */
#include "platform/kits/camerafilter/ColorFilter.h"

#include <algorithm>

namespace engine {

Color ColorFilter::applied() const { return {tint.r, tint.g, tint.b, tint.a * std::clamp(strength, 0.0f, 1.0f)}; }

} // namespace engine
