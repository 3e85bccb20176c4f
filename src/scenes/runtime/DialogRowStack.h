#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Stacks the rows of a chat panel from the top down, one `rowHeight` apart, and keeps only the
// newest `visibleRows` in view: the typist adds rows at its template's place.
class DialogRowStack : public engine::Behaviour {
public:
    float rowHeight = 130;
    int visibleRows = 3;

    void onLateUpdate() override;
};

} // namespace vantrel
