#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Brings time back to normal when its object starts (a grenade thrown out of a slow motion).
class gernade : public engine::Behaviour {
public:
    void onStart() override;
};

} // namespace vantrel
