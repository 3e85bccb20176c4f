/*
 * Keeps Bullet's objects in step with the engine's colliders and rigid bodies. A collider either
 * serves as the shape of the body on its own object, or gets a collision object of its own:
 * kinematic when it follows a body or is a character, static otherwise. Most changes detach an
 * entry and add its collider again, so entry pointers go stale where Collider pointers do not. The
 * registry owns the entries; the entry_ of a collider or rigid body points to its own and is null
 * while it is not registered.
 */
#include "platform/physics/bullet/ColliderRegistry.h"

#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BodySetup.h"
#include "platform/physics/bullet/BulletConvert.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/ContactTracker.h"
#include "platform/physics/bullet/IgnoredPairs.h"
#include "platform/physics/bullet/PoseSync.h"
#include "platform/physics/bullet/ShapeFactory.h"

#include <algorithm>

namespace engine {

namespace {
bool live(const Collider& c) { return c.isActiveAndEnabled() && c.gameObject().activeInHierarchy(); }

bool onObjectOf(const ColliderEntry& entry, const BodyEntry& body) {
    return &entry.collider->gameObject() == &body.rigidbody->gameObject();
}
} // namespace

ColliderRegistry::ColliderRegistry(PhysicsWorld& world, BulletWorld& bullet, IgnoredPairs& ignored,
                                   ContactTracker& contacts)
    : world_(world), bullet_(bullet), ignored_(ignored), contacts_(contacts) {
    bullet_.dynamics().setGravity(toBullet(gravity_));
}

ColliderRegistry::~ColliderRegistry() {
    // This also takes the rigid bodies out of the world, since an entry that is its body's shape
    // has that body as its object.
    for (const auto& entry : colliders_) {
        bullet_.remove(*entry->object);
        entry->collider->world_ = nullptr;
        entry->collider->entry_ = nullptr;
    }
    for (const auto& body : bodies_) {
        BodySetup::keepVelocities(*body);
        body->rigidbody->world_ = nullptr;
        body->rigidbody->entry_ = nullptr;
    }
}

void ColliderRegistry::add(Collider& collider) {
    if (collider.entry_ != nullptr) {
        return;
    }
    auto owned = std::make_unique<ColliderEntry>();
    // The entry lives on the heap, so this reference survives the move into colliders_ and the
    // vector's growth.
    ColliderEntry& entry = *owned;
    entry.collider = &collider;
    entry.registry = this;
    entry.id = collider.id_;
    entry.character = dynamic_cast<const CharacterController*>(&collider) != nullptr;
    entry.trigger = !entry.character && collider.isTrigger();
    const Vec3 scale = collider.transform().lossyScale();
    entry.shape = ShapeFactory::build(collider.shape(), scale, collider.gameObject().name());
    entry.offset = ShapeFactory::scaledOffset(collider.center(), scale);
    colliders_.push_back(std::move(owned));
    collider.world_ = &world_;
    collider.entry_ = &entry;

    // A character does not follow a body, even when its object or a parent has one.
    BodyEntry* body = entry.character ? nullptr : bodyFor(collider.gameObject());
    if (body != nullptr && onObjectOf(entry, *body) && body->shape == nullptr) {
        bindAsShape(entry, *body);
    } else {
        placeStandalone(entry, body);
    }
    if (body != nullptr && onObjectOf(entry, *body)) {
        // A trigger may have become the shape first, and a solid collider added later takes over.
        // That can destroy `entry`, so nothing may use it after this call.
        chooseShape(*body);
    }
}

void ColliderRegistry::remove(Collider& collider) {
    ColliderEntry* entry = collider.entry_;
    if (entry == nullptr) {
        return;
    }
    // Read before detach, which destroys the entry. A body that loses its shape then gets another
    // of its colliders, if there is one.
    BodyEntry* body = entry->isBodyShape() ? entry->body : nullptr;
    detach(*entry);
    if (body != nullptr) {
        chooseShape(*body);
    }
}

// Builds the entry anew, reading scale, shape, offset and trigger state again. Going through
// remove instead would give the body's shape to another collider in between.
void ColliderRegistry::rebuild(Collider& collider) {
    if (collider.entry_ != nullptr) {
        detach(*collider.entry_);
        add(collider);
    }
}

// Ignored pairs are kept by id and outlast remove and rebuild; they go only here.
void ColliderRegistry::forget(const Collider& collider) { ignored_.forget(collider.id_); }

void ColliderRegistry::add(Rigidbody& rigidbody) {
    if (rigidbody.entry_ != nullptr) {
        return;
    }
    auto owned = std::make_unique<BodyEntry>();
    owned->rigidbody = &rigidbody;
    owned->registry = this;
    rigidbody.world_ = &world_;
    rigidbody.entry_ = owned.get();
    bodies_.push_back(std::move(owned));
    // Colliders already in the world under this object now move with it.
    for (Collider* c : collidersUnder(rigidbody.gameObject())) {
        // Colliders under a nested body still find that one first and are left alone. The list is
        // a copy, as detach and add change colliders_.
        if (c->entry_ != nullptr && c->entry_->body != bodyFor(c->gameObject())) {
            detach(*c->entry_);
            add(*c);
        }
    }
}

void ColliderRegistry::remove(Rigidbody& rigidbody) {
    BodyEntry* body = rigidbody.entry_;
    if (body == nullptr) {
        return;
    }
    std::vector<Collider*> members;
    for (const auto& entry : colliders_) {
        if (entry->body == body) {
            members.push_back(entry->collider);
        }
    }
    // The members go before the body's entry, because detaching its shape still uses it. They are
    // added again only once entry_ is null, so that bodyFor finds the next body up, or none.
    for (Collider* c : members) {
        detach(*c->entry_);
    }
    rigidbody.world_ = nullptr;
    rigidbody.entry_ = nullptr;
    std::erase_if(bodies_, [body](const auto& b) { return b.get() == body; });
    for (Collider* c : members) {
        if (live(*c)) {
            add(*c);
        }
    }
}

void ColliderRegistry::reconfigure(Rigidbody& rigidbody) {
    BodyEntry* body = rigidbody.entry_;
    if (body == nullptr || !body->body) {
        return;
    }
    // Taken out while its settings change, because Bullet sorts a body by its flags when it is
    // added.
    bullet_.remove(*body->body);
    BodySetup::apply(*body, gravity_);
    bullet_.add(*body->body, true);
    BodySetup::wake(*body);
    // Whether the shapes that follow it pair with still things depends on the body being dynamic.
    for (const auto& entry : colliders_) {
        if (entry->body == body && !entry->isBodyShape() && entry->object != nullptr) {
            bullet_.refilter(*entry->object);
        }
    }
}

void ColliderRegistry::ignore(Collider& a, Collider& b, bool ignore) {
    // Nothing to do when the pair is already in the wanted state; this also spares the refilter.
    if (&a == &b || ignored_.contains(a.id_, b.id_) == ignore) {
        return;
    }
    ignored_.set(a.id_, b.id_, ignore);
    // One side is enough: taking it out and back in asks the rule again for its pair with the
    // other.
    ColliderEntry* either = a.entry_ != nullptr ? a.entry_ : b.entry_;
    if (either != nullptr) {
        bullet_.refilter(*either->object);
    }
}

bool ColliderRegistry::ignoring(const Collider& a, const Collider& b) const { return ignored_.contains(a.id_, b.id_); }

void ColliderRegistry::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    bullet_.dynamics().setGravity(toBullet(gravity));
    // The world skips sleeping bodies; they would wake up with the old gravity.
    for (const auto& body : bodies_) {
        // Bodies that do not use gravity are left as they are.
        if (body->body && body->rigidbody->useGravity()) {
            body->body->setGravity(toBullet(gravity));
        }
    }
}

// The nearest registered body, from the object itself up through its parents. A Rigidbody without
// an entry is passed over and the climb goes on.
BodyEntry* ColliderRegistry::bodyFor(const GameObject& object) const {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (Rigidbody* rb : o->getComponents<Rigidbody>()) {
            if (rb->entry_ != nullptr) {
                return rb->entry_;
            }
        }
    }
    return nullptr;
}

// Leaves entry.own empty, which is what marks the entry as its body's shape.
void ColliderRegistry::bindAsShape(ColliderEntry& entry, BodyEntry& body) {
    entry.body = &body;
    BodySetup::create(body, entry, gravity_);
    entry.object = body.body.get();
    entry.pose = body.body->getWorldTransform();
    bullet_.add(*entry.object, true);
    BodySetup::wake(body);
    body.writtenPosition = body.rigidbody->transform().position();
    body.writtenRotation = body.rigidbody->transform().rotation();
}

void ColliderRegistry::placeStandalone(ColliderEntry& entry, BodyEntry* follows) {
    entry.body = follows;
    const bool moving = follows != nullptr || entry.character;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(entry.shape.get());
    // Must be set before the object is added below, as the pair rule finds the entry through it.
    object->setUserPointer(&entry);
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (entry.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object->setCollisionFlags(flags);
    entry.pose = PoseSync::poseOf(entry);
    object->setWorldTransform(entry.pose);
    object->setInterpolationWorldTransform(entry.pose);
    // Never asleep: a sleeping pair of non-dynamic objects would stop reporting triggers.
    object->forceActivationState(DISABLE_DEACTIVATION);
    entry.object = object.get();
    entry.own = std::move(object);
    bullet_.add(*entry.object, moving);
}

// Leaves the body without a shape if this was it; choosing another is up to the caller. The order
// counts: the object leaves Bullet before it is destroyed, velocities are saved before the rigid
// body goes, and the erase comes last because it frees `entry`.
void ColliderRegistry::detach(ColliderEntry& entry) {
    bullet_.remove(*entry.object);
    contacts_.forget(entry.id);
    if (entry.isBodyShape()) {
        BodyEntry& body = *entry.body;
        BodySetup::keepVelocities(body);
        body.body.reset();
        body.shape = nullptr;
    }
    entry.collider->world_ = nullptr;
    entry.collider->entry_ = nullptr;
    const ColliderEntry* gone = &entry;
    std::erase_if(colliders_, [gone](const auto& e) { return e.get() == gone; });
}

// The first live solid collider on the body's own object in the order of colliders_, or failing
// that the first trigger. Colliders on child objects do not qualify.
ColliderEntry* ColliderRegistry::shapeCandidate(const BodyEntry& body) const {
    ColliderEntry* firstTrigger = nullptr;
    for (const auto& entry : colliders_) {
        if (entry->body != &body || entry->isBodyShape() || !onObjectOf(*entry, body) || !live(*entry->collider)) {
            continue;
        }
        if (!entry->trigger) {
            return entry.get();
        }
        if (firstTrigger == nullptr) {
            firstTrigger = entry.get();
        }
    }
    return firstTrigger;
}

void ColliderRegistry::chooseShape(BodyEntry& body) {
    // A solid shape stays. A trigger gives way only to a solid collider, and a body without a
    // shape takes either kind.
    if (body.shape != nullptr && !body.shape->trigger) {
        return;
    }
    ColliderEntry* candidate = shapeCandidate(body);
    if (candidate == nullptr || (body.shape != nullptr && candidate->trigger)) {
        return;
    }
    // Collider pointers are kept because detach frees both entries.
    Collider* previous = body.shape != nullptr ? body.shape->collider : nullptr;
    Collider* next = candidate->collider;
    if (previous != nullptr) {
        detach(*body.shape);
    }
    // With the old shape already gone, add binds `next` to the body; the previous one then comes
    // back as a follower with its own object.
    detach(*candidate);
    add(*next);
    if (previous != nullptr) {
        add(*previous);
    }
}

std::vector<Collider*> ColliderRegistry::collidersUnder(const GameObject& root) const {
    std::vector<Collider*> out;
    for (const auto& entry : colliders_) {
        const GameObject& o = entry->collider->gameObject();
        // Characters are left out, since a new body would not change what they follow.
        if (!entry->character && (&o == &root || o.isChildOf(root))) {
            out.push_back(entry->collider);
        }
    }
    return out;
}

} // namespace engine
