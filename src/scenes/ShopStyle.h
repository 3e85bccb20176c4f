#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace engine {
class ContentReader;
}

namespace vantrel {

// What the two shop pages of the main menu share in their content files: the colours of the
// page and where and how the turning 3D preview sits. Format: docs/shops.md.
struct ShopStyle {
    struct Look {
        engine::Color panel;     // the page's bars and columns
        engine::Color accent;    // level label, tabs, marker
        engine::Color text;
        engine::Color button;
        engine::Color barBack;   // the empty part of a stat bar
        engine::Color barFill;
        engine::Color backdrop;  // the 3D wall behind the preview
        engine::Color light;     // the preview's light
        engine::Color notice;    // the not-enough-coins message
        engine::Color shade;     // behind that message; the veil over a locked skin
    };
    struct Preview {
        engine::Vec2 centre;  // reference pixels (1920 x 1080, origin bottom left)
        engine::Vec2 size;
        float degreesPerSecond = 30;
    };

    Look look;
    Preview preview;

    // The "look" and "preview" fields of `file`; ContentError (file, field, value) for a bad one.
    static ShopStyle read(const engine::ContentReader& file);
};

} // namespace vantrel
