#pragma once

#include "missions/MessageClass.h"

#include <vector>

namespace vantrel {

// One conversation: its lines in order.
struct MessageClassList {
    std::vector<MessageClass> MC1;
};

} // namespace vantrel
