#pragma once

#include "platform/core/CopyContext.h"
#include "platform/core/Object.h"

#include <memory>
#include <type_traits>

namespace engine {

// The untyped part of a weak reference; what copying re-points. While an object tree is copied
// every reference tells the copy context how it came to be, so the context can tell the copied
// components' own references from any other.
class RefBase {
public:
    RefBase() { noteBirth(nullptr); }
    RefBase(const RefBase& other) : target_(other.target_), token_(other.token_) { noteBirth(&other); }
    // Noexcept, so a growing list moves its references instead of copying them.
    RefBase(RefBase&& other) noexcept : target_(other.target_), token_(other.token_) {
        if (CopyContext* ctx = CopyContext::current()) {
            ctx->moved(this, &other);
        }
    }
    RefBase& operator=(const RefBase& other) {
        target_ = other.target_;
        token_ = other.token_;
        if (CopyContext* ctx = CopyContext::current()) {
            ctx->assigned(this, &other);
        }
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept {
        target_ = other.target_;
        token_ = other.token_;
        if (CopyContext* ctx = CopyContext::current()) {
            ctx->moved(this, &other);
        }
        return *this;
    }
    ~RefBase() {
        if (CopyContext* ctx = CopyContext::current()) {
            ctx->forget(this);
        }
    }

    bool alive() const { return target_ != nullptr && !token_.expired(); }
    Object* object() const { return alive() ? target_ : nullptr; }
    void reset() {
        target_ = nullptr;
        token_.reset();
    }
    void repoint(Object* target) {
        target_ = target;
        token_ = target != nullptr ? target->lifeToken() : std::weak_ptr<const void>{};
    }
    bool operator==(const RefBase& o) const { return object() == o.object(); }

protected:
    explicit RefBase(Object* target) {
        repoint(target);
        noteBirth(nullptr);
    }

private:
    void noteBirth(const RefBase* source) {
        if (CopyContext* ctx = CopyContext::current()) {
            ctx->born(this, source);
        }
    }

    Object* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

// A checked weak reference to an object or component: reads as none once the target is
// destroyed, never dangles. The only kind of reference a behaviour keeps to another thing.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(upcast(target)) {}
    Ref(T& target) : RefBase(upcast(&target)) {}
    // A conversion is a copy: the same target, the same standing in a copy being made.
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : RefBase(static_cast<const RefBase&>(other)) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return alive(); }

private:
    static Object* upcast(T* p) { return p; }
};

} // namespace engine
