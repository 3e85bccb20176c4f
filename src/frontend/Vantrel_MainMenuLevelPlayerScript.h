#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace vantrel {

// The player card of the main menu's front: the experience bar and level caption, the store
// links, and the way back from a mission, which opens the chapter map instead of the front once.
class Vantrel_MainMenuLevelPlayerScript : public engine::Behaviour {
public:
    static constexpr int videoReward = 200;
    // From this much experience on, the card is left as it is.
    static constexpr int topExperience = 1200;

    // Scene-wired.
    engine::Ref<engine::Image> PlayerExperiance;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::GameObject> mapScreen;
    engine::Ref<engine::Text> HeaderCash;
    // Deployment settings: the game's store page, the developer's store page, and the privacy
    // address of this card (empty as shipped).
    std::string likeGameAddress;
    std::string moreGameAddress;
    std::string privacyPolicyAddress;

    void onCreate() override;
    void onEnable() override;

    // Level k is the hundreds of experience; the bar fills towards the top of that hundred.
    void checkLevel();
    void LikeGameFun();
    void MoreGameFun();
    void PRIVACYPOLICY();
    void ExitGameFun();
    void SetCashOnVideoClomplete();
};

} // namespace vantrel
