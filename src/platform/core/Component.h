#pragma once

#include "platform/core/ComponentAllocator.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>

namespace engine {

class Engine;
class GameObject;
class Transform;

// A piece of state or behaviour attached to one scene object, which owns it.
class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object until the copier attaches it.
    Component(const Component& other) : Object(other), kind_(other.kind_) {}
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    bool hasOwner() const { return owner_ != nullptr; }
    Transform& transform() const;
    Engine& engine() const;

    std::unique_ptr<Component> clone() const { return kind_->clone(*this); }
    // Bytes of the whole object, its most-derived class included.
    std::size_t footprint() const { return kind_ != nullptr ? kind_->size : 0; }

    // Deleting through a Component pointer passes the most-derived size and, for a class aligned
    // above the default, its alignment (virtual destructor).
    static void* operator new(std::size_t size) { return ComponentAllocator::allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ComponentAllocator::allocate(size, alignment);
    }
    static void operator delete(void* block, std::size_t size) noexcept { ComponentAllocator::release(block, size); }
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
        ComponentAllocator::release(block, size, alignment);
    }

private:
    friend class GameObject;
    // What the engine knows of a component's most-derived class, one record per class. `index`
    // numbers the classes from 1 (0: not numbered yet) for GameObject's type checks.
    struct Kind {
        std::unique_ptr<Component> (*clone)(const Component&);
        std::size_t size;
        std::uint32_t index;
    };
    static std::uint32_t nextKindIndex();

    GameObject* owner_ = nullptr;
    const Kind* kind_ = nullptr;
    bool destroyRequested_ = false;
};

} // namespace engine
