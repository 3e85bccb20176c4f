#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace engine {

class Component;
class GameObject;
class Lifecycle;
class Time;

// Destruction asked for during a frame, now or after a delay of scaled time; carried out at the
// end of the frame, so nothing is freed under a running behaviour.
class DestroyQueue {
public:
    void request(GameObject& object, double due);
    void request(Component& component, double due);
    // Frees everything that is due.
    void process(Lifecycle& lifecycle, const Time& time);

private:
    struct Request {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };
    void destroyObject(GameObject& object, Lifecycle& lifecycle);
    void destroyComponent(Component& component, Lifecycle& lifecycle);

    std::vector<Request> requests_;
};

} // namespace engine
