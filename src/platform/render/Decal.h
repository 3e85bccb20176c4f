#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/SpriteLook.h"

namespace engine {

// A flat mark lying on a surface (a bullet hole): centred on its object, in the plane across
// the object's up direction, `size` along its right and forward, times its scale. It is fully
// seen for `fadeAfter` seconds of scaled time after its object is switched on, then fades out
// over `fadeSeconds` (0: it never fades).
class Decal : public Behaviour {
public:
    Color color{0.08f, 0.07f, 0.06f, 1};
    Vec2 size{0.12f, 0.12f};
    SpriteShape shape = SpriteShape::Round;
    float fadeAfter = 3.0f;
    float fadeSeconds = 2.0f;

    void onEnable() override;
    // 1 while fully seen, down to 0 once faded, at scaled time `now` (Time::time()).
    float opacity(double now) const;

private:
    double shownAt_ = 0;
};

} // namespace engine
