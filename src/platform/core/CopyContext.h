#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Object;
class RefBase;

// Alive while an object tree is being copied, on the thread copying it. The references held by
// the copied components are noted as their copy constructors make them (by copy, conversion,
// assignment or move; direct members, containers and captured listeners alike), and once the
// whole tree exists those that point into the original are re-pointed to the matching copies.
// References to anything outside the copied tree keep their target, and so does every reference
// that is not the copied components' own: those copied outside a component's copy constructor
// (or on another thread), a list of another object a copy constructor adds to, one that was
// already there and gets assigned.
class CopyContext {
public:
    CopyContext();
    ~CopyContext();
    CopyContext(const CopyContext&) = delete;
    CopyContext& operator=(const CopyContext&) = delete;

    static CopyContext* current() { return current_; }

    void mapCopy(const Object& original, Object& copy) { copies_[&original] = &copy; }
    // The copy constructor of one component runs between these two calls.
    void beginComponent(const Component& original);
    void endComponent(const Component& copy);

    // What references report while a context is current.
    void born(RefBase* ref, const RefBase* source);
    void assigned(RefBase* ref, const RefBase* source);
    void moved(RefBase* to, const RefBase* from);
    void forget(RefBase* ref);

    // Re-points the noted references; call once, after the whole tree is copied.
    void resolve();

private:
    struct Span {
        const std::byte* begin = nullptr;
        const std::byte* end = nullptr;
        bool holds(const void* p) const { return begin <= p && p < end; }
    };
    struct Window {
        Span original;
        Span copy;
    };
    struct Note {
        std::uint32_t window;
        // Its value was copied from a direct member of the original component: then it is the
        // copy's own only if it sits in the copy's own storage too.
        bool fromOriginalMember;
    };
    static Span storageOf(const Component& component);
    bool fromOriginalMember(const RefBase* source) const;

    static inline thread_local CopyContext* current_ = nullptr;
    CopyContext* outer_;
    std::unordered_map<const Object*, Object*> copies_;
    std::vector<Window> windows_;
    bool inWindow_ = false;
    std::unordered_map<RefBase*, Note> refs_;
};

} // namespace engine
