/*
 * Turns the skin catalogue's figure into a model under a parent object. The plain build makes the
 * figure, attaches the skinned mesh and hands over the clips; buildWorn starts from that result
 * and adds the script that gets the skin records and the mesh.
 */
#include "scenes/builders/CharacterFigureBuilder.h"

#include "frontend/SkinnedBodyMesh.h"
#include "frontend/Vantrel_characterSkinSelectedScript.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/FigureBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace vantrel {

engine::GameObject& CharacterFigureBuilder::build(engine::GameObject& parent, const SkinCatalog& skins,
                                                  const std::string& name) {
    engine::GameObject& figure = engine::FigureBuilder::build(parent.scene(), skins.character.figure, name, &parent);
    SkinnedBodyMesh::attach(figure, skins.character.figure, skins.slots);
    auto& player = figure.addComponent<engine::ClipPlayer>();
    player.setClips(skins.character.clips);
    // A catalogue without an idle clip leaves playOnStart untouched, so the player is not told to
    // start a clip it lacks.
    if (player.hasClip(idleClip)) {
        player.playOnStart = idleClip;
    }
    return figure;
}

engine::GameObject& CharacterFigureBuilder::buildWorn(engine::GameObject& parent, const SkinCatalog& skins,
                                                      const std::string& name) {
    engine::GameObject& figure = build(parent, skins, name);
    auto& worn = figure.addComponent<Vantrel_characterSkinSelectedScript>();
    worn.CharacterSkinSetupObj = skins.records();
    // Relies on build() having attached the mesh to this figure.
    worn.CharacterMeshRenderer = figure.getComponent<SkinnedBodyMesh>();
    return figure;
}

} // namespace vantrel
