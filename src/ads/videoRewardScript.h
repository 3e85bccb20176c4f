#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kits/adservices/VideoResult.h"

#include <string>

namespace vantrel {

// A reward button's video: starts the video service at its first frame and pays 100 coins, with
// the congratulations dialog, for a video watched to its end.
class videoRewardScript : public engine::Behaviour {
public:
    static constexpr int reward = 100;

    // Deployment settings.
    std::string gameId;
    std::string rewardedPlacementId;
    // Scene-wired: hidden until a reward is paid.
    engine::Ref<engine::GameObject> CongratsDialog;

    void onStart() override;
    void ShowRewardedVideo();
    void onVideoResult(engine::ads::VideoResult result);
};

} // namespace vantrel
