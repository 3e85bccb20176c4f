#pragma once

#include "platform/core/Vec2.h"

#include <string>

namespace engine {

class RichText;
struct Screen;

// Which link of a rich text lies under a point, found by laying the text out exactly as the
// painter draws it on that screen.
class RichTextLinks {
public:
    // The link's name; empty when the point is on no link.
    static std::string linkAt(const RichText& text, Vec2 canvasPoint, const Screen& screen);

    RichTextLinks() = delete;
};

} // namespace engine
