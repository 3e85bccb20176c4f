#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace engine {

// A viewport (`size` around this object's position) onto a larger `content`, a child object
// whose extent is `contentSize` around its own position. The normalised position says which part
// of the content shows: the content is moved so that 1 puts its top edge (vertical) or right edge
// (horizontal) at the viewport's, 0 its bottom or left edge; content that fits stays centred.
// The painter clips everything under this object to the viewport on overlay canvases and the hit
// tests ignore presses outside it; UiPointer scrolls it when a finger drags across it or the
// mouse wheel turns over it.
class ScrollRect : public Behaviour {
public:
    Ref<GameObject> content;
    Vec2 size{600, 400};
    Vec2 contentSize{600, 400};
    // The axes a drag or the wheel moves; code may set either position regardless.
    bool horizontal = false;
    bool vertical = true;
    // Canvas units one wheel step moves the content.
    float wheelStep = 120;

    float horizontalNormalizedPosition() const { return position_.x; }
    void setHorizontalNormalizedPosition(float t);
    float verticalNormalizedPosition() const { return position_.y; }
    void setVerticalNormalizedPosition(float t);

    // Moves the content by `delta` canvas units along the axes that scroll, as far as it goes.
    void scrollBy(Vec2 delta);
    // How far the content can travel on each axis: 0 where it fits in the viewport.
    Vec2 range() const;

    void onEnable() override { place(); }

private:
    void place();

    Vec2 position_{0, 1};
};

} // namespace engine
