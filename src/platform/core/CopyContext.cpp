#include "platform/core/CopyContext.h"

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

CopyContext::CopyContext() : outer_(current_) { current_ = this; }

CopyContext::~CopyContext() { current_ = outer_; }

CopyContext::Span CopyContext::storageOf(const Component& component) {
    const auto* begin = static_cast<const std::byte*>(dynamic_cast<const void*>(&component));
    return {begin, begin + component.footprint()};
}

void CopyContext::beginComponent(const Component& original) {
    windows_.push_back({storageOf(original), {}});
    inWindow_ = true;
}

void CopyContext::endComponent(const Component& copy) {
    windows_.back().copy = storageOf(copy);
    inWindow_ = false;
}

bool CopyContext::fromOriginalMember(const RefBase* source) const {
    return source != nullptr && windows_.back().original.holds(source);
}

void CopyContext::born(RefBase* ref, const RefBase* source) {
    if (inWindow_) {
        refs_[ref] = {static_cast<std::uint32_t>(windows_.size() - 1), fromOriginalMember(source)};
    }
}

void CopyContext::assigned(RefBase* ref, const RefBase* source) {
    // Only a reference made during this copy can be the copy's; one that was there before is
    // outside it.
    const auto it = refs_.find(ref);
    if (inWindow_ && it != refs_.end()) {
        it->second.fromOriginalMember = fromOriginalMember(source);
    }
}

void CopyContext::moved(RefBase* to, const RefBase* from) {
    // A move carries the reference's standing with it: a list outside the copy that grows while
    // the copy is made moves its own references, which stay outside.
    const auto source = refs_.find(const_cast<RefBase*>(from));
    if (source != refs_.end()) {
        const Note note = source->second;
        refs_[to] = note;
    } else if (refs_.count(to) != 0) {
        refs_[to].fromOriginalMember = false;
    }
}

void CopyContext::forget(RefBase* ref) {
    for (CopyContext* c = this; c != nullptr; c = c->outer_) {
        c->refs_.erase(ref);
    }
}

void CopyContext::resolve() {
    for (const auto& [ref, note] : refs_) {
        const Window& window = windows_[note.window];
        if (note.fromOriginalMember && !window.copy.holds(ref)) {
            continue;  // handed to something outside the copy
        }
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
