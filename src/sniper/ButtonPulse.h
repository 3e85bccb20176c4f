#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace vantrel {

// The highlight animation of a level button: while playing, its face breathes between its own
// colour and `glow`, once every `periodSeconds` of real time (menus run paused too). Stopping
// puts the face's own colour back.
class ButtonPulse : public engine::Behaviour {
public:
    // Scene-wired.
    engine::Ref<engine::Image> face;
    engine::Color glow = engine::Color::white();
    float periodSeconds = 1.2f;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    void onUpdate() override;

private:
    bool playing_ = false;
    float phase_ = 0;
    engine::Color rest_;
};

} // namespace vantrel
