#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Rect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <map>
#include <string>

namespace engine::ads {

// Draws what the simulated advertising services have on screen: banners where their networks
// put them, the interstitials with their close buttons and the rewarded video's stand-in with
// its countdown, each saying whether it is personalised. A view only: it mirrors the services
// after every frame and its buttons call the services' own close operations.
class AdOverlay : public Behaviour {
public:
    static constexpr int sortOrder = 10000;

    void onCreate() override;
    void onLateUpdate() override;

    // The object drawing the banner `name` ("Banner <unit id>", "AudienceBanner <view>"); none
    // until that banner first appears.
    GameObject* bannerWidget(const std::string& name) const;

private:
    struct Sheet {
        Ref<GameObject> root;
        Ref<Text> line;
    };
    Sheet sheet(const std::string& name, Color color, const std::string& title, bool closable, void (*onClose)());
    GameObject& banner(const std::string& name, const Rect& area, const std::string& line);
    void showBanners();
    void showScreens();
    void showVideo();

    Ref<GameObject> canvas_;
    Ref<GameObject> bannerRoot_;
    std::map<std::string, Ref<GameObject>> banners_;
    Sheet loading_;
    Sheet interstitial_;
    Sheet audience_;
    Sheet video_;
    Ref<Text> countdown_;
    Ref<Image> progress_;
};

} // namespace engine::ads
