#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/ShopStyle.h"
#include "scenes/runtime/ShopPreviewStage.h"

#include <string>

namespace vantrel {

// The 3D half of a shop page: a stage kept behind the page's preview slot (ShopPreviewStage)
// with its light, a pedestal, a wall behind and a turntable for the models, and a camera of its
// own for a menu that has none. The page itself must leave the slot uncovered.
class ShopPreviewBuilder {
public:
    struct Preview {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> turntable;
        engine::Ref<ShopPreviewStage> stage;
    };

    // Under `page`; `startDegrees` turns the models to their best side at first.
    static Preview build(engine::GameObject& page, const ShopStyle& style, float startDegrees);
    // An empty holder on the turntable: build a model under it, then fit() it.
    static engine::GameObject& holder(const Preview& preview, const std::string& name);
    // Centres the holder's contents over the pedestal and scales them to fit the slot whatever
    // way they turn.
    static void fit(engine::GameObject& holder, const ShopStyle::Preview& slot);

    ShopPreviewBuilder() = delete;
};

} // namespace vantrel
