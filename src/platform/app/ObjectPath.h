#pragma once

#include <string>
#include <string_view>

namespace engine {

class Engine;
class GameObject;

// Objects named by a path of names from a root, "Canvas/MenuFront/Play", among the active scene's
// roots and then those kept across loads. A single name that is no root's finds the one object
// of that name shown anywhere (inactive ones only if none is shown).
class ObjectPath {
public:
    struct Found {
        GameObject* object = nullptr;
        // Why there is none: "no object at ...", or a name several shown objects carry.
        std::string problem;
    };

    static Found find(Engine& engine, std::string_view path);
    // "Canvas/MenuFront/Play" of an object, for messages.
    static std::string of(const GameObject& object);

private:
    static GameObject* byPath(Engine& engine, std::string_view path);
    static Found byName(Engine& engine, std::string_view name);
};

} // namespace engine
