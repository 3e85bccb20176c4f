#pragma once

#include "platform/kits/adservices/AdPosition.h"
#include "platform/kits/adservices/AdSize.h"

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace vantrel {

// The advertising configuration. Placements and sizes are fixed here; the ids belong to the
// deployment and come from "deployment.json" in the content folder, read the first time one of
// them is asked for.
class MediationSettings {
public:
    MediationSettings() = delete;

    static inline engine::ads::AdPosition bannerPosition = engine::ads::AdPosition::Top;
    static inline engine::ads::AdSize bannerSize{400, 45};
    static inline engine::ads::AdPosition BigbannerPosition = engine::ads::AdPosition::Top;
    static inline engine::ads::AdSize bigBannerSize{400, 45};
    static inline engine::ads::AdPosition ExtraBannerPositionLeft = engine::ads::AdPosition::BottomLeft;
    static inline engine::ads::AdPosition ExtraBannerPositionright = engine::ads::AdPosition::BottomRight;
    static inline engine::ads::AdSize ExtraBigBannerSizeSmall{400, 45};
    static inline engine::ads::AdSize BannerGamePlay{400, 45};
    // Replaced at start-up by the player's stored consent.
    static inline bool userConsent = false;

    // Empty when the deployment file could not be read (the error has been logged).
    static const std::string& applicationId();
    static const std::string& bannerAdUnitId();
    static const std::string& interOnSelectionAdUnitId();
    static const std::string& rewardedAdUnitId();

    // Re-reads the ids from `file`. Every id it cannot read is logged as an error naming the file,
    // the field and the value, and left empty (the others are kept); false if any was bad.
    static bool loadFrom(const std::filesystem::path& file);
    static std::filesystem::path deploymentFile();

    // Start-up: drive the wrapper from `engine`, start it with the consent flag, keep the flag.
    static void startMediation(engine::Engine& engine, bool consent);
    // A new answer to the consent dialog: kept, and passed to every service already running.
    static void setConsent(bool consent);
};

} // namespace vantrel
