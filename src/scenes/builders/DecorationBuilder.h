#pragma once

#include "scenes/Decorations.h"

namespace engine {
class GameObject;
class Scene;
struct CharacterAsset;
} // namespace engine

namespace vantrel {

class EffectPresets;

// Puts a scene's decorations in it (docs/content.md, "decorations"): each item's model under a
// root named after it, with the behaviour that moves it; and the stamps that thrown grenades leave
// on stone, once the scene's "PlayerGrenade" template exists.
class DecorationBuilder {
public:
    struct Looks {
        const EffectPresets& effects;
        const engine::CharacterAsset& figures;
    };

    static void build(engine::Scene& scene, const Decorations& decorations, const Looks& looks);

    DecorationBuilder() = delete;

private:
    static engine::GameObject& item(engine::Scene& scene, const Decorations::Item& item);
    static void addModel(engine::GameObject& root, const std::vector<Decorations::Shape>& model);
    static void addStamps(engine::Scene& scene, const Decorations::StoneStamps& stamps);
};

} // namespace vantrel
