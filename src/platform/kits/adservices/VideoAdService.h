#pragma once

#include "platform/kits/adservices/VideoResult.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::ads {

// The simulated video-ad service: after it is initialised with a game id, a placement is shown
// as a full-screen video stand-in that counts down; the player may close it early. Everything
// runs on real time (fed by the advertising driver), so a video plays while the game is paused.
class VideoAdService {
public:
    struct Settings {
        float loadDelaySeconds = 1.0f;
        bool loadsFail = false;
        float videoSeconds = 15.0f;
        // Off: nothing is drawn and every shown video reports finished at once.
        bool advertsOn = true;
    };
    enum class Phase { Idle, Loading, Playing };
    using ResultHandler = std::function<void(VideoResult)>;

    static VideoAdService& instance();
    static void resetForTests();

    Settings& settings() { return settings_; }
    // A later call only updates the consent flag and test mode.
    void initialize(const std::string& gameId, bool testMode, bool consent);
    bool initialized() const { return !gameId_.empty(); }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    bool consent() const { return consent_; }

    // Shows `placementId`; `onResult` gets how it ended, once. Refused (failed at once) before
    // initialisation, without a placement, or while another video is under way.
    void show(const std::string& placementId, ResultHandler onResult);
    Phase phase() const { return phase_; }
    const std::string& placement() const { return placement_; }
    // Whole seconds still to watch, rounded up; 0 once watched.
    int secondsLeft() const;
    // The share of the video watched, 0 to 1.
    float watched() const;
    // The player's close button: before the end the video counts as skipped.
    void close();
    int shows() const { return shows_; }

    void tick(float realSeconds);

private:
    VideoAdService() = default;
    void end(VideoResult result);
    static std::unique_ptr<VideoAdService>& storage();

    Settings settings_;
    std::string gameId_;
    bool testMode_ = false;
    bool consent_ = false;
    Phase phase_ = Phase::Idle;
    std::string placement_;
    ResultHandler onResult_;
    double now_ = 0;
    double phaseEndsAt_ = 0;
    int shows_ = 0;
};

} // namespace engine::ads
