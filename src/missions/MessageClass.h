#pragma once

#include <string>

namespace vantrel {

// One line of a conversation, edited in the scene.
struct MessageClass {
    std::string Message;
    std::string name;
    // 1 puts the row on the right; anything else on the left.
    int MessageNumber = 0;
};

} // namespace vantrel
