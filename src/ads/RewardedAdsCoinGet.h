#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace vantrel {

// A panel's reward button (200 coins for a completed video), its exit button and its more-apps
// button. Which video events call VideoAdLoaded and adResumeOnVideoComplete is the scene's wiring.
class RewardedAdsCoinGet : public engine::Behaviour {
public:
    static constexpr int reward = 200;
    static constexpr float exitWaitRealSeconds = 2.0f;

    // Scene-wired.
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::Text> HeaderCash;
    // Deployment setting: the store page of the maker's other apps.
    std::string moreAppsAddress;

    void ShowRewardedVideo();
    void VideoAdLoaded();
    void adResumeOnVideoComplete();
    void Exitads();
    void moreapp();

private:
    engine::Routine quitAfterWait();
};

} // namespace vantrel
