#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace vantrel {

// The level-choice panel of the sniper mode: for the sub-mode being played it opens the level
// buttons up to that sub-mode's progress, chooses and highlights the highest open level, keeps
// the player's choice and starts "Gameplay".
class LevelSelectController : public engine::Behaviour {
public:
    static constexpr const char* gameplayScene = "Gameplay";

    // Scene-wired. A level button has an Image, a Button, a ButtonPulse (its highlight) and, as
    // its first child, its lock overlay.
    engine::Ref<engine::GameObject> SniperSelect;
    engine::Ref<engine::GameObject> AssaultSelect;
    std::vector<engine::Ref<engine::GameObject>> SniperLevels;
    std::vector<engine::Ref<engine::GameObject>> AssaultLevels;
    engine::Ref<engine::GameObject> LoadingScreen;

    void onEnable() override;
    void SelectLevel(int i);
    void GoHunt();

private:
    struct SubMode {
        const std::vector<engine::Ref<engine::GameObject>>* buttons;
        int progress;
        void (*storeSelection)(int);
    };

    // The sub-mode of GameConstants::modeSelected; none for any other value.
    bool current(SubMode& out) const;
    // The highest button the progress opens.
    static int lastOpen(const SubMode& mode);
    static void open(engine::GameObject& button);
    static void highlight(const SubMode& mode, int level);
};

} // namespace vantrel
