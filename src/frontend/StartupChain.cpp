/*
 * Steps one build index on, skipping reserved ones: 0 passes 1 and 2, giving 3.
 */
#include "frontend/StartupChain.h"

namespace vantrel {

int StartupChain::nextAfter(int buildIndex) {
    int next = buildIndex + 1;
    while (next == secondModeMenuIndex || next == secondModeGameplayIndex) {
        ++next;
    }
    return next;
}

} // namespace vantrel
