/*
 * Keeps an Image's fill amount between 0 and 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::setFillAmount(float fill) { fillAmount = std::clamp(fill, 0.0f, 1.0f); }

} // namespace engine
