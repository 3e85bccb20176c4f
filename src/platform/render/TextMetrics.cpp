#include "platform/render/TextMetrics.h"

#include "platform/core/Log.h"
#include "platform/render/FontAtlas.h"

#include <memory>
#include <stdexcept>

namespace engine {

FontAtlas* TextMetrics::font() {
    static const std::unique_ptr<FontAtlas> atlas = []() -> std::unique_ptr<FontAtlas> {
        try {
            return std::make_unique<FontAtlas>();
        } catch (const std::runtime_error& e) {
            Log::error(std::string("text cannot be measured: ") + e.what());
            return nullptr;
        }
    }();
    if (atlas) {
        // Measuring keeps no pictures; an atlas that filled up simply starts again.
        atlas->beginFrame();
    }
    return atlas.get();
}

} // namespace engine
