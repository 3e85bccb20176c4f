#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollRect.h"

namespace vantrel {

// Lays the rows of a chat panel's content out top to bottom, one `rowPitch` apart, grows the
// content with them and keeps the newest row in view, as a chat scrolls.
class ChatColumn : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> view;
    float rowPitch = 150;

    void onLateUpdate() override;

private:
    std::size_t laidOut_ = 0;
};

} // namespace vantrel
