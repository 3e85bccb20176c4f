/*
 * Turns decoration data into scene objects. Each item gets a root with its model parts, then a
 * visit to the item's variant lets the matching Adder overload put the behaviour on that root.
 * Grenade stamps come last and hang on a template looked up among the scene's roots, so whatever
 * makes that template has to run before build.
 */
#include "scenes/builders/DecorationBuilder.h"

#include "decorations/Spinner.h"
#include "decorations/StoneStamp.h"
#include "decorations/SurfaceSnap.h"
#include "decorations/TimedParticles.h"
#include "decorations/TriggerCycle.h"
#include "decorations/WaypointMover.h"
#include "platform/anim/Animator.h"
#include "platform/anim/CharacterAsset.h"
#include "platform/anim/FigureBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quat.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Decal.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/EffectPresets.h"

#include <string>

namespace vantrel {

namespace {

// Compared with the root names in addStamps; if no root matches, the scene simply gets no stamps.
constexpr const char* grenadeTemplate = "PlayerGrenade";

// One visitor per kind of decoration: what it adds to the item's root.
struct Adder {
    engine::GameObject& root;
    const DecorationBuilder::Looks& looks;

    void operator()(const Decorations::Puffs& p) const {
        engine::GameObject& outlet = root.scene().createObject("Particles", &root);
        outlet.transform().setLocalPosition(p.outlet);
        // An effect name without a preset leaves the outlet without a particle system; the timer
        // is still added and pointed at the outlet.
        if (const engine::ParticleSettings* preset = looks.effects.find(p.effect)) {
            outlet.addComponent<engine::ParticleSystem>().settings = *preset;
        }
        auto& timer = root.addComponent<TimedParticles>();
        timer.particles = &outlet;
        timer.delay = p.delay;
        timer.onSeconds = p.onSeconds;
    }
    void operator()(const Decorations::Spin& s) const {
        auto& spinner = root.addComponent<Spinner>();
        // Without an axis the flag is set and the axis falls back to up; a given axis clears the
        // flag and is passed on unchanged.
        spinner.worldVertical = !s.axis.has_value();
        spinner.axis = s.axis.value_or(engine::Vec3::up());
        spinner.degreesPerFrame = s.degreesPerFrame;
    }
    void operator()(const Decorations::Mark& m) const {
        auto& decal = root.addComponent<engine::Decal>();
        decal.size = m.size;
        decal.color = m.color;
        decal.shape = m.shape;
        decal.fadeSeconds = 0;  // painted on: it stays
        auto& snap = root.addComponent<SurfaceSnap>();
        snap.gap = m.gap;
        snap.reach = m.reach;
    }
    void operator()(const Decorations::Stone& s) const {
        root.setTag(StoneStamp::defaultTag);
        engine::GameObject& block = root.scene().createObject("Block", &root);
        // The block carries the collider, so it needs the tag as well as the root.
        block.setTag(StoneStamp::defaultTag);
        // Raised by half its height so that the item's position marks the foot of the block: a
        // height of 2 puts the centre at 1 and the bottom at 0.
        block.transform().setLocalPosition({0, s.size.y / 2, 0});
        block.addComponent<engine::BoxCollider>(s.size);
    }
    void operator()(const Decorations::Gestures& g) const {
        engine::GameObject& figure = engine::FigureBuilder::build(root.scene(), looks.figures.figure, "Figure", &root);
        auto& animator = figure.addComponent<engine::Animator>();
        animator.setController(looks.figures.machine(g.machine));
        auto& cycle = root.addComponent<TriggerCycle>();
        cycle.animator = &animator;
        cycle.triggers = g.triggers;
        cycle.minSeconds = g.minSeconds;
        cycle.maxSeconds = g.maxSeconds;
    }
    void operator()(const Decorations::Route& r) const {
        auto& mover = root.addComponent<WaypointMover>();
        mover.points = r.points;
        mover.unitsPerFrame = r.unitsPerFrame;
    }
};

} // namespace

void DecorationBuilder::build(engine::Scene& scene, const Decorations& decorations, const Looks& looks) {
    // An empty item list ends the build here, so stamps are made only in scenes that have at least
    // one item.
    if (decorations.items.empty()) {
        return;
    }
    for (const Decorations::Item& entry : decorations.items) {
        engine::GameObject& root = item(scene, entry);
        // The overload is chosen by the type the variant holds, so a new kind of decoration needs
        // its own operator() in Adder before this compiles.
        std::visit(Adder{root, looks}, entry.does);
    }
    addStamps(scene, decorations.stamps);
}

engine::GameObject& DecorationBuilder::item(engine::Scene& scene, const Decorations::Item& item) {
    engine::GameObject& root = scene.createObject(item.name);
    root.transform().setPositionAndRotation(item.position, engine::Quat::euler(item.rotation));
    addModel(root, item.model);
    return root;
}

void DecorationBuilder::addModel(engine::GameObject& root, const std::vector<Decorations::Shape>& model) {
    for (std::size_t i = 0; i < model.size(); ++i) {
        const Decorations::Shape& s = model[i];
        engine::GameObject& part = root.scene().createObject("Part" + std::to_string(i), &root);
        part.transform().setLocalPosition(s.offset);
        part.transform().setLocalRotation(engine::Quat::euler(s.rotation));
        // Only the part is scaled. The root keeps its own scale, so children that a behaviour adds
        // to it are not stretched.
        part.transform().setLocalScale(s.size);
        auto& mesh = part.addComponent<engine::MeshRenderer>();
        mesh.mesh = s.mesh;
        mesh.color = s.color;
    }
}

void DecorationBuilder::addStamps(engine::Scene& scene, const Decorations::StoneStamps& stamps) {
    engine::GameObject* grenade = nullptr;
    // The loop runs to the end, so among several roots of that name the last one is used.
    for (const auto& root : scene.roots()) {
        if (root->name() == grenadeTemplate) {
            grenade = root.get();
        }
    }
    if (grenade == nullptr) {
        return;
    }
    // Created after the search, because a new root must not be added to the list while the loop
    // walks it.
    engine::GameObject& chip = scene.createObject("StoneChip");
    auto& mark = chip.addComponent<engine::Decal>();
    mark.size = stamps.size;
    mark.color = stamps.color;
    mark.shape = engine::SpriteShape::Round;
    // The two times add up to the lifetime: with 8 seconds the mark holds for 6 and fades over the
    // last 2.
    mark.fadeAfter = stamps.lifetime * 0.75f;
    mark.fadeSeconds = stamps.lifetime * 0.25f;
    chip.setActive(false);
    auto& stamp = grenade->addComponent<StoneStamp>();
    stamp.stamp = &chip;
    stamp.lifetime = stamps.lifetime;
}

} // namespace vantrel
