#pragma once

#include <memory>

namespace engine {

// Base of everything a scene owns (objects and their components). Its life token is what weak
// references watch: it dies with the object, so a reference to a destroyed object reads as none.
class Object {
public:
    Object() : life_(std::make_shared<char>()) {}
    // A copy is a new thing with its own identity.
    Object(const Object&) : life_(std::make_shared<char>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<const void> lifeToken() const { return life_; }

private:
    friend class GameObject;
    friend class DestroyQueue;
    // Ends this thing's life for its weak references ahead of freeing it, so none of them reads a
    // half-destroyed thing as alive.
    void expire() { life_.reset(); }

    std::shared_ptr<char> life_;
};

} // namespace engine
