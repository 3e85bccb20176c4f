/*
 * Builds a two-line warning overlay once and switches it with the settings store's failing flag.
 * install() asks find() first, so repeated calls return the same behaviour instead of stacking
 * overlays. The behaviour sits on the root and the texts under a child, so hiding the child does
 * not switch off the object that has to show it again.
 */
#include "scenes/runtime/SaveFailureNotice.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <string>

namespace vantrel {

namespace {

// Above every scene's own overlays, adverts included.
constexpr int noticeSortOrder = 10000;
// Along the bottom edge, clear of the HUD's counters at the top and the controls at the sides.
constexpr float headlineY = 80;
constexpr float detailY = 36;
// The shadow keeps the words readable over a white sky as over a dark corridor.
constexpr float shadowOffset = 3;
const engine::Color noticeColor{1.0f, 0.78f, 0.2f, 1.0f};
const engine::Color shadowColor{0, 0, 0, 0.85f};

// Creates the text twice, shadow first, with the shadow moved 3 right and 3 down: for the headline
// the shadow lands at (963, 77) and the coloured text at (960, 80).
void addLine(engine::GameObject& canvas, const std::string& name, const char* text, float y, float fontSize) {
    for (const bool shadow : {true, false}) {
        engine::GameObject& object = canvas.scene().createObject(shadow ? name + " shadow" : name, &canvas);
        const float offset = shadow ? shadowOffset : 0;
        object.transform().setLocalPosition({960 + offset, y - offset, 0});
        auto& label = object.addComponent<engine::Text>();
        label.text = text;
        label.fontSize = fontSize;
        label.color = shadow ? shadowColor : noticeColor;
        label.size = {1800, fontSize * 1.4f};
    }
}

} // namespace

void SaveFailureNotice::onLateUpdate() {
    engine::GameObject* overlay = notice.get();
    if (overlay == nullptr) {
        return;
    }
    // hasActive() is asked first, so without a store the notice stays off and active() is not
    // called.
    const bool failing = engine::SettingsStore::hasActive() && engine::SettingsStore::active().saveFailing();
    if (overlay->activeSelf() != failing) {
        overlay->setActive(failing);
    }
}

SaveFailureNotice* SaveFailureNotice::find(engine::Engine& engine) {
    for (const auto& root : engine.scenes().persistent().roots()) {
        // A root already marked for destruction is passed over, so install() builds a new notice
        // rather than returning one about to vanish.
        if (auto* found = root->getComponent<SaveFailureNotice>(); found != nullptr && !root->destroyRequested()) {
            return found;
        }
    }
    return nullptr;
}

SaveFailureNotice& SaveFailureNotice::install(engine::Engine& engine) {
    if (SaveFailureNotice* existing = find(engine)) {
        return *existing;
    }
    engine::GameObject& root = engine.createObject("Save failure notice");
    // find() searches only the persistent roots, so without this step a second install() would
    // build another notice.
    engine.scenes().keepAcrossLoads(root);
    engine::GameObject& overlay = root.scene().createObject("Notice", &root);
    overlay.addComponent<engine::Canvas>().sortOrder = noticeSortOrder;
    addLine(overlay, "Headline", headline, headlineY, 44);
    addLine(overlay, "Detail", detail, detailY, 26);
    // Starts hidden; onLateUpdate() shows it once saves are reported as failing.
    overlay.setActive(false);
    auto& behaviour = root.addComponent<SaveFailureNotice>();
    behaviour.notice = &overlay;
    return behaviour;
}

} // namespace vantrel
