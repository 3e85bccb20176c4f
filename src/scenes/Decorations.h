#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteLook.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class ContentReader;
struct CharacterAsset;
} // namespace engine

namespace vantrel {

class EffectPresets;

// One shape of a decoration's model, in the model's space.
struct DecorationShape {
    engine::MeshKind mesh = engine::MeshKind::Box;
    engine::Vec3 offset;
    engine::Vec3 size{1, 1, 1};
    engine::Vec3 rotation;  // Euler degrees
    engine::Color color;
};
// An effect of effects.json puffed now and then (TimedParticles).
struct DecorationPuffs {
    std::string effect;
    engine::Vec3 outlet;  // where the particles leave the model, in its space
    float delay = 2;
    float onSeconds = 10;
};
// Turning every frame (Spinner) about an axis of the model; none: about the world's vertical.
struct DecorationSpin {
    std::optional<engine::Vec3> axis;
    float degreesPerFrame = 1;
};
// A mark set onto the surface ahead (SurfaceSnap + Decal).
struct DecorationMark {
    engine::Vec2 size;
    engine::Color color;
    engine::SpriteShape shape = engine::SpriteShape::Square;
    float gap = 0.05f;
    float reach = 10;
};
// A solid block tagged "Stone": what the stamps of StoneStamp chip.
struct DecorationStone {
    engine::Vec3 size;
};
// A figure of the soldiers' file kept busy by TriggerCycle on one of its machines.
struct DecorationGestures {
    std::string machine;
    std::vector<std::string> triggers;
    float minSeconds = 1;
    float maxSeconds = 2;
};
// Driven round world points (WaypointMover).
struct DecorationRoute {
    std::vector<engine::Vec3> points;
    float unitsPerFrame = 1;
};

// The small moving things that make a scene live, as a scene's content file lists them under
// "decorations" (docs/content.md): each one a model made of shapes at a place, and what it does.
struct Decorations {
    using Shape = DecorationShape;
    using Puffs = DecorationPuffs;
    using Spin = DecorationSpin;
    using Mark = DecorationMark;
    using Stone = DecorationStone;
    using Gestures = DecorationGestures;
    using Route = DecorationRoute;

    struct Item {
        std::string name;
        engine::Vec3 position;
        engine::Vec3 rotation;  // Euler degrees
        std::vector<Shape> model;
        std::variant<Puffs, Spin, Mark, Stone, Gestures, Route> does;
    };
    // What a thrown object leaves on stone (StoneStamp on the grenade).
    struct StoneStamps {
        engine::Vec2 size;
        engine::Color color;
        float lifetime = 6;
    };

    std::vector<Item> items;
    StoneStamps stamps;

    // The "decorations" field of a scene's content file; throws ContentError at the first bad value.
    static Decorations read(const engine::ContentReader& r);
    // What needs the other files beside the content: effects that exist, machines of the soldiers'
    // figure that declare the triggers.
    void check(const std::string& file, const EffectPresets& effects, const engine::CharacterAsset& figures) const;

private:
    static Item item(const engine::ContentReader& r);
    static Shape shape(const engine::ContentReader& r);
};

} // namespace vantrel
