#pragma once

#include "platform/core/CopyContext.h"
#include "platform/core/Object.h"

#include <memory>
#include <type_traits>

namespace engine {

// The untyped part of a weak reference; what copying re-points.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : target_(other.target_), token_(other.token_) { noteCopy(); }
    RefBase& operator=(const RefBase& other) {
        target_ = other.target_;
        token_ = other.token_;
        return *this;
    }
    ~RefBase() {
        if (CopyContext* ctx = CopyContext::current()) {
            ctx->forgetRef(this);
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
    explicit RefBase(Object* target) { repoint(target); }

private:
    void noteCopy() {
        if (CopyContext* ctx = CopyContext::current()) {
            ctx->noteRef(this);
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
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : RefBase(upcast(other.get())) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return alive(); }

private:
    static Object* upcast(T* p) { return p; }
};

} // namespace engine
