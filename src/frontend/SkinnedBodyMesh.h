#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class GameObject;
struct FigureDefinition;
} // namespace engine

namespace vantrel {

// A jointed figure seen as one skinned body: its shapes grouped into material slots by the
// palette colour they were built with, so a skin repaints the body slot by slot.
class SkinnedBodyMesh : public engine::Behaviour {
public:
    // Palette names of the figure, in slot order.
    std::vector<std::string> slots;
    // The shapes of each slot.
    std::vector<std::vector<engine::Ref<engine::MeshRenderer>>> slotShapes;

    // Material i paints slot i; slots beyond the list keep their colour.
    void setMaterials(std::span<const engine::Color> materials);
    // The colour slot i shows now; its first shape's.
    engine::Color material(std::size_t slot) const;

    // Groups the shapes FigureBuilder made of `definition` under `figure` into `slots`. Shapes of
    // other colours (a soldier's rifle) belong to no slot and never change.
    static SkinnedBodyMesh& attach(engine::GameObject& figure, const engine::FigureDefinition& definition,
                                   std::vector<std::string> slots);
};

} // namespace vantrel
