#pragma once

namespace engine::fps {

class PlayerEventHandler;

// A component that, once registered with the player's event handler, wires itself to its
// activities and messages. It owns what it adds (the handler drops it all when the component is
// unregistered or gone), so registering again after an unregister wires it afresh.
class PlayerEventListener {
public:
    virtual ~PlayerEventListener() = default;
    virtual void onRegistered(PlayerEventHandler& events) = 0;
};

} // namespace engine::fps
