#include "platform/core/CopyContext.h"

#include "platform/core/Ref.h"

namespace engine {

CopyContext::CopyContext() : outer_(current_) { current_ = this; }

CopyContext::~CopyContext() { current_ = outer_; }

void CopyContext::resolve() {
    for (RefBase* ref : refs_) {
        Object* target = ref->object();
        if (target == nullptr) {
            continue;
        }
        const auto copy = copies_.find(target);
        if (copy != copies_.end()) {
            ref->repoint(copy->second);
        }
    }
    refs_.clear();
}

} // namespace engine
