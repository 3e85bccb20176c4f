#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace vantrel {

// Hides these objects whenever its own object is switched on: a started level puts the
// intro's texts and buttons away.
class HideOnEnable : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> hide;

    void onEnable() override {
        for (const auto& object : hide) {
            if (object) {
                object->setActive(false);
            }
        }
    }
};

} // namespace vantrel
