/*
 * Shows the adverts of three services above the game and keeps the widgets in step with the
 * services' state. The canvas, an empty banner node and four hidden full-screen sheets are built
 * once; each late update then reads the service singletons afresh and shows, hides or relabels
 * what is there. State flows from the services to the widgets, except that a close button calls
 * its service, and the sheet disappears only when a later update finds the state changed. Banner
 * widgets are made when first needed and kept by name for reuse.
 */
#include "platform/kits/adservices/AdOverlay.h"

#include "platform/core/Scene.h"
#include "platform/kits/adservices/AudienceNetwork.h"
#include "platform/kits/adservices/BannerLayout.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/adservices/VideoAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <set>

namespace engine::ads {

namespace {

// Half of screenSize, so a sheet centred here covers the canvas area from {0, 0} to {1920, 1080}.
// What hangs under a sheet is placed relative to this centre.
constexpr Vec2 screenCentre{960, 540};
constexpr Vec2 screenSize{1920, 1080};
constexpr float barWidth = 1200;
const Color bannerColor{0.93f, 0.93f, 0.88f, 1};
const Color bannerText{0.1f, 0.12f, 0.2f, 1};
const Color sheetColor{0.05f, 0.06f, 0.09f, 1};
const Color videoColor{0.08f, 0.1f, 0.2f, 1};
const Color accent{1.0f, 0.78f, 0.25f, 1};

std::string consentLine(bool consent) { return consent ? "personalised advert" : "non-personalised advert"; }

GameObject& node(GameObject& parent, const std::string& name, Vec2 at) {
    GameObject& object = parent.scene().createObject(name, &parent);
    object.transform().setLocalPosition({at.x, at.y, 0});
    return object;
}

Text& label(GameObject& parent, const std::string& name, Vec2 at, const std::string& text, float fontSize, Color color) {
    auto& t = node(parent, name, at).addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    // The box is wide enough for a full-screen line, and its height follows the font: size 64
    // gives 89.6. Labels on something smaller replace this size after the call.
    t.size = {1600, fontSize * 1.4f};
    return t;
}

Image& panel(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
    auto& image = node(parent, name, at).addComponent<Image>();
    image.size = size;
    image.color = color;
    return image;
}

// Compares the object's own flag, not whether its parents are active, and calls setActive only on
// a change, as this runs on every late update. An empty Ref is ignored.
void setShown(const Ref<GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) {
        object->setActive(shown);
    }
}

void setText(const Ref<Text>& text, const std::string& value) {
    if (text && text->text != value) {
        text->text = value;
    }
}

} // namespace

void AdOverlay::onCreate() {
    GameObject& canvas = node(gameObject(), "Overlay", {0, 0});
    auto& c = canvas.addComponent<Canvas>();
    c.sortOrder = sortOrder;
    // Has to be set before the first sheet call, which dereferences canvas_ to find its parent.
    canvas_ = &canvas;
    bannerRoot_ = &node(canvas, "Banners", {0, 0});
    // The order of creation is the order of stacking, because later siblings lie on top: banners
    // at the bottom, then the loading sheet, the two interstitials and the video.
    loading_ = sheet("LoadingAdvert", sheetColor, "Loading advert...", false, nullptr);
    // onClose is a plain function pointer, so the lambda can capture nothing and looks the service
    // up when the button is pressed.
    interstitial_ = sheet("Interstitial", sheetColor, "ADVERT", true, [] { MediationWrapper::instance().close(); });
    audience_ = sheet("AudienceInterstitial", sheetColor, "ADVERT", true, [] { AudienceNetwork::instance().close(); });
    video_ = sheet("RewardedVideo", videoColor, "REWARDED VIDEO", true, [] { VideoAdService::instance().close(); });
    countdown_ = &label(*video_.root, "Countdown", {0, 120}, "", 72, accent);
    panel(*video_.root, "ProgressBack", {0, -220}, {barWidth, 24}, {0.25f, 0.27f, 0.35f, 1});
    // Has the same place and size as the back panel and is created after it, so it covers the back
    // as far as it is filled.
    Image& bar = panel(*video_.root, "Progress", {0, -220}, {barWidth, 24}, accent);
    bar.fillMethod = FillMethod::Horizontal;
    progress_ = &bar;
}

// A full-screen advert: it catches every press, so nothing of the game under it can be used.
AdOverlay::Sheet AdOverlay::sheet(const std::string& name, Color color, const std::string& title, bool closable,
                                  void (*onClose)()) {
    Image& back = panel(*canvas_, name, screenCentre, screenSize, color);
    GameObject& root = back.gameObject();
    label(root, "Title", {0, 300}, title, 64, Color::white());
    Sheet out{&root, &label(root, "Line", {0, -120}, "", 36, {0.8f, 0.82f, 0.9f, 1})};
    // The loading sheet passes false and a null onClose; the pointer is used only inside this
    // branch.
    if (closable) {
        // Relative to the sheet's centre, this puts the button's middle at x 1780 and its right
        // edge at 1880, 40 units inside the canvas.
        Image& face = panel(root, "Close", {820, 460}, {200, 90}, {0.85f, 0.85f, 0.85f, 1});
        auto& button = face.gameObject().addComponent<Button>();
        // Must match the face's size, since hit-testing takes the area from the Button and not
        // from the Image on the same object.
        button.size = {200, 90};
        button.addListener(onClose);
        label(face.gameObject(), "Caption", {0, 0}, "CLOSE", 36, sheetColor).size = {200, 50};
    }
    // Sheets start hidden and appear when a late update finds their service showing something.
    root.setActive(false);
    return out;
}

// Uses find, because operator[] would add an empty entry for an unknown name. The key is the full
// widget name with its prefix, such as "Banner " followed by the unit id.
GameObject* AdOverlay::bannerWidget(const std::string& name) const {
    const auto it = banners_.find(name);
    return it == banners_.end() ? nullptr : it->second.get();
}

// Returns the widget kept under `name`, building it if there is none or if the old one has been
// destroyed. The area is read only while building; later calls refresh just the text.
GameObject& AdOverlay::banner(const std::string& name, const Rect& area, const std::string& line) {
    Ref<GameObject>& slot = banners_[name];
    if (!slot) {
        Image& back = panel(*bannerRoot_, name, area.center(), {area.width, area.height}, bannerColor);
        // The font is 40 percent of the banner's height, at most 32: a height of 50 gives 20,
        // while 90 would give 36 and is held to 32.
        Text& text = label(back.gameObject(), "Line", {0, 0}, "", std::min(32.0f, area.height * 0.4f), bannerText);
        text.size = {area.width, area.height};
        slot = &back.gameObject();
    }
    // Finds the label by the name it was created with above, so the two strings have to stay the
    // same.
    setText(slot->findChild("Line")->getComponent<Text>(), line);
    return *slot;
}

void AdOverlay::onLateUpdate() {
    if (!canvas_) {
        return;
    }
    showBanners();
    showScreens();
    showVideo();
}

// Collects the names of all banners that are up, then sets every kept widget by whether its name
// is among them. One that has dropped out is hidden, not destroyed, and comes back under the same
// name.
void AdOverlay::showBanners() {
    std::set<std::string> shown;
    const MediationWrapper& wrapper = MediationWrapper::instance();
    for (const BannerSlot& slot : wrapper.banners()) {
        if (slot.onScreen()) {
            const std::string name = "Banner " + slot.unitId();
            banner(name, BannerLayout::areaOf(slot.size(), slot.position()),
                   "AD  " + slot.unitId() + "  " + consentLine(wrapper.consent()));
            shown.insert(name);
        }
    }
    const AudienceNetwork& network = AudienceNetwork::instance();
    for (const AudienceNetwork::ShownBanner& b : network.shownBanners()) {
        // The different prefix keeps the two services apart in banners_, even when a view number
        // equals a unit id.
        const std::string name = "AudienceBanner " + std::to_string(b.view);
        banner(name, BannerLayout::areaFromTopLeft(b.x, b.y, b.width, b.height),
               "AD  " + b.placementId + "  " + consentLine(network.consent()));
        shown.insert(name);
    }
    for (auto& [name, widget] : banners_) {
        setShown(widget, shown.contains(name));
    }
}

// The loading and interstitial sheets depend on one display value, so at most one of them is
// shown. The audience sheet follows its own service and may be up at the same time, in which case
// it lies on top.
void AdOverlay::showScreens() {
    const MediationWrapper& wrapper = MediationWrapper::instance();
    const AdDisplay display = wrapper.display();
    setShown(loading_.root, display == AdDisplay::LoadingOverlay);
    setShown(interstitial_.root, display == AdDisplay::ShowingAdvert);
    setText(interstitial_.line, wrapper.displayedUnit() + "  " + consentLine(wrapper.consent()));
    AudienceNetwork& network = AudienceNetwork::instance();
    setShown(audience_.root, network.interstitialOnScreen() && network.settings().advertsOn);
    setText(audience_.line, "audience network  " + consentLine(network.consent()));
}

void AdOverlay::showVideo() {
    VideoAdService& video = VideoAdService::instance();
    const bool on = video.phase() != VideoAdService::Phase::Idle;
    setShown(video_.root, on);
    if (!on) {
        return;
    }
    const bool playing = video.phase() == VideoAdService::Phase::Playing;
    // Idle has already returned, so every remaining phase other than Playing reads as loading.
    setText(countdown_, playing ? "Reward in " + std::to_string(video.secondsLeft()) + " s" : "Loading video...");
    setText(video_.line, video.placement() + "  " + consentLine(video.consent()));
    progress_->setFillAmount(video.watched());
}

} // namespace engine::ads
