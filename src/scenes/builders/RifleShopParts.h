#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/SecondModeContent.h"
#include "sniper/RifleStatLabels.h"

#include <vector>

namespace vantrel {

// What both shop panels of the sniper mode are made of: the column of a rifle's stats and the
// turning preview of the ten rifles (the content's sniper rifles, the chapters' assault rifles
// 0 to 4), each shown on its own. Positions are page offsets (ShopPageBuilder::page).
class RifleShopParts {
public:
    struct StatColumn {
        RifleStatLabels labels;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::GameObject> maxZoomRow;
    };
    struct Rifles {
        engine::Ref<engine::GameObject> snipers;   // the group of the five sniper rifles
        engine::Ref<engine::GameObject> assaults;  // the group of the five assault rifles
        std::vector<engine::Ref<engine::GameObject>> sniperModels;
        std::vector<engine::Ref<engine::GameObject>> assaultModels;
    };

    // The details column: the level label, six stat rows (the zoom row its own object) and the
    // cost row, captioned with `levelCaption` before the level and `costCaption` before the cost.
    static StatColumn statColumn(engine::GameObject& page, const SecondModeContent& content,
                                 const std::string& costCaption, const std::string& levelCaption);
    // The preview under `page`, every model hidden until a panel shows one.
    static Rifles rifles(engine::GameObject& page, const SecondModeContent& content);

    static constexpr engine::Vec2 actionAt{600, -345};
    static constexpr engine::Vec2 actionSize{360, 90};
    static constexpr engine::Vec2 priceAt{600, -250};

    RifleShopParts() = delete;
};

} // namespace vantrel
