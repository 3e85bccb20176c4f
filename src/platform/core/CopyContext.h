#pragma once

#include <unordered_map>
#include <unordered_set>

namespace engine {

class Object;
class RefBase;

// Alive while an object tree is being copied. Every weak reference copied meanwhile is noted, and
// once the whole tree exists, references that pointed into the original are re-pointed to the
// matching copies. References to anything outside the copied tree keep their target.
class CopyContext {
public:
    CopyContext();
    ~CopyContext();
    CopyContext(const CopyContext&) = delete;
    CopyContext& operator=(const CopyContext&) = delete;

    static CopyContext* current() { return current_; }

    void mapCopy(const Object& original, Object& copy) { copies_[&original] = &copy; }
    void noteRef(RefBase* ref) { refs_.insert(ref); }
    void forgetRef(RefBase* ref) { refs_.erase(ref); }
    // Re-points every noted reference; call once, after the whole tree is copied.
    void resolve();

private:
    static inline CopyContext* current_ = nullptr;
    CopyContext* outer_;
    std::unordered_map<const Object*, Object*> copies_;
    std::unordered_set<RefBase*> refs_;
};

} // namespace engine
