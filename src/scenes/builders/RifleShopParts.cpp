/*
 * Builds the two pieces of a rifle shop page and returns references to what a panel must update.
 * statColumn lays out captions with empty value labels, and rifles puts a hidden model of each
 * rifle under the preview's turntable. Neither fills in a stat or shows a model; that is left to
 * the caller. Both work under the page they are given and take their look from the shop content.
 */
#include "scenes/builders/RifleShopParts.h"

#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "scenes/builders/ShopPageBuilder.h"
#include "scenes/builders/ShopPreviewBuilder.h"
#include "scenes/builders/UiFactory.h"
#include "scenes/builders/WeaponModelBuilder.h"

#include <array>

namespace vantrel {

namespace {

using engine::Vec2;

// The rifles lie side on at first.
constexpr float sideOn = 90;
// Centre and size of the details panel: it covers x from 290 to 910 and y from -400 to 360, and
// the name, rows, price and action button have to fit inside that.
constexpr Vec2 columnAt{600, -20};
constexpr Vec2 columnSize{620, 760};
constexpr Vec2 nameAt{600, 310};
constexpr float nameSize = 44;
constexpr Vec2 levelCaptionAt{470, 250};
constexpr Vec2 levelAt{700, 250};
constexpr Vec2 levelAloneAt{600, 250};
constexpr float levelSize = 40;
// Rows step down by 58 from 170, giving 170, 112, 54, -4, -62 and -120. The cost row at -190 then
// stands a little apart from the last one; a seventh row would land at -178 and collide with it.
constexpr float firstRowY = 170;
constexpr float rowStep = 58;
constexpr float captionX = 480;
constexpr float valueX = 760;
constexpr float captionWidth = 300;
constexpr float valueWidth = 180;
constexpr float rowSize = 30;
constexpr float costY = -190;

// Only the value label is returned, empty until a panel writes to it. The caption is fixed once
// made, so it is not kept.
engine::Ref<engine::Text> statRow(engine::GameObject& parent, const std::string& name, float y, const std::string& caption,
                                  const ShopStyle::Look& look) {
    ShopPageBuilder::label(parent, name + "Caption", {captionX, y}, captionWidth, caption, rowSize, look.text,
                           engine::TextAlign::Left);
    return &ShopPageBuilder::label(parent, name, {valueX, y}, valueWidth, "", rowSize, look.accent,
                                   engine::TextAlign::Right);
}

} // namespace

RifleShopParts::StatColumn RifleShopParts::statColumn(engine::GameObject& page, const SecondModeContent& content,
                                                      const std::string& costCaption, const std::string& levelCaption) {
    const ShopStyle::Look& look = content.shop.style.look;
    const SecondModeContent::ShopTexts& t = content.shop.texts;
    StatColumn out;
    UiFactory::panel(page, "Details", columnAt, columnSize, look.panel);
    out.name = &ShopPageBuilder::label(page, "GunName", nameAt, columnSize.x - 40, "", nameSize, look.text);
    // An empty caption means no caption label is made, and the level label moves to the middle of
    // the column, x = 600 instead of 700.
    if (!levelCaption.empty()) {
        ShopPageBuilder::label(page, "LevelCaption", levelCaptionAt, 200, levelCaption, levelSize, look.text,
                               engine::TextAlign::Left);
    }
    out.labels.LevelNumberText = &ShopPageBuilder::label(page, "Level", levelCaption.empty() ? levelAloneAt : levelAt, 260,
                                                         "", levelSize, look.accent);
    RifleStatLabels& l = out.labels;
    // Each pair joins the field that receives the label with the text of its caption. `names`
    // below runs parallel to this array, and index 3 must remain the zoom row, because the loop
    // singles it out by number.
    const std::array rows{std::pair{&l.SniperPower, &t.power},          std::pair{&l.SniperRecoilTimeText, &t.recoil},
                          std::pair{&l.SniperStabilityText, &t.stability}, std::pair{&l.SniperMaxZoomText, &t.maxZoom},
                          std::pair{&l.SniperReloadTimeText, &t.reload},   std::pair{&l.SniperCapacityText, &t.capacity}};
    const std::array<const char*, 6> names{"Power", "Recoil", "Stability", "MaxZoom", "ReloadTime", "Capacity"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float y = firstRowY - rowStep * static_cast<float>(i);
        // The zoom row is an object of its own: assault rifles have no zoom to show.
        engine::GameObject& parent = i == 3 ? UiFactory::node(page, "MaxZoomRow", {0, 0}) : page;
        if (i == 3) {
            out.maxZoomRow = &parent;
        }
        *rows[i].first = statRow(parent, names[i], y, *rows[i].second, look);
    }
    l.updateCostText = statRow(page, "Cost", costY, costCaption, look);
    return out;
}

// The returned model lists follow the order of the content, so an index into a list identifies the
// rifle.
RifleShopParts::Rifles RifleShopParts::rifles(engine::GameObject& page, const SecondModeContent& content) {
    const ShopStyle& style = content.shop.style;
    const ShopPreviewBuilder::Preview preview = ShopPreviewBuilder::build(page, style, sideOn);
    engine::Scene& scene = page.scene();
    Rifles out;
    out.snipers = &scene.createObject("Snipers", preview.turntable.get());
    out.assaults = &scene.createObject("AssaultRifles", preview.turntable.get());
    // Each model gets a holder of its own under its group. The holder is built and fitted while
    // still active and hidden last, so a panel can switch single rifles without touching the
    // group.
    auto mount = [&](engine::GameObject& group, const WeaponModels::Model& model) {
        engine::GameObject& holder = scene.createObject(model.name, &group);
        WeaponModelBuilder::build(holder, model);
        ShopPreviewBuilder::fit(holder, style.preview);
        holder.setActive(false);
        return engine::Ref<engine::GameObject>(&holder);
    };
    for (const WeaponModels::Model& model : content.shop.sniperRifles) {
        out.sniperModels.push_back(mount(*out.snipers, model));
    }
    // Only the first rifleCount chapter rifles are used. at() throws if the content has fewer, so
    // a short list fails here at build time.
    for (int i = 0; i < SecondModeContent::rifleCount; ++i) {
        out.assaultModels.push_back(mount(*out.assaults, content.weaponModels.rifles.at(static_cast<std::size_t>(i))));
    }
    return out;
}

} // namespace vantrel
