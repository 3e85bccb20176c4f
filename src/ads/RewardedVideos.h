#pragma once

#include "platform/kits/adservices/VideoResult.h"

#include <functional>
#include <string>

namespace engine {
class Behaviour;
class Engine;
} // namespace engine

namespace vantrel {

// The game's way to the video-ad service for any menu of either mode: a reward button calls
// show, and the menu's handler runs when the video has been watched to its end.
class RewardedVideos {
public:
    // Puts the advertising services into `engine` and initialises the video service with the
    // deployment's game id and the consent flag (the simulation settings the first time).
    static void start(engine::Engine& engine, const std::string& gameId);
    // The deployment's rewarded placement; `onResult` runs with the outcome only while `owner`
    // exists.
    static void show(engine::Behaviour& owner, std::function<void(engine::ads::VideoResult)> onResult);
    static void show(engine::Behaviour& owner, const std::string& placementId,
                     std::function<void(engine::ads::VideoResult)> onResult);
    // The same, calling `onFinished` only for a video watched to its end.
    static void showForReward(engine::Behaviour& owner, std::function<void()> onFinished);

    RewardedVideos() = delete;
};

} // namespace vantrel
