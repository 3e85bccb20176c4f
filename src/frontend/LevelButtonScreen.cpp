#include "frontend/LevelButtonScreen.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <cstddef>

namespace vantrel {

void LevelButtonScreen::onEnable() {
    // Bounded by the buttons there are: a damaged progress value above 9 opens them all and
    // selects the last instead of reaching past the list.
    for (std::size_t i = 0; i < PistolLevels.size() && keys().getProgress() >= static_cast<int>(i); ++i) {
        if (PistolLevels[i]) {
            open(*PistolLevels[i]);
        }
        keys().setSelectedLevel(static_cast<int>(i));
    }
}

void LevelButtonScreen::SelectLevel(int level) { keys().setSelectedLevel(level); }

void LevelButtonScreen::open(engine::GameObject& button) {
    button.setActive(true);
    if (auto* image = button.getComponent<engine::Image>()) {
        image->setEnabled(true);
    }
    if (auto* press = button.getComponent<engine::Button>()) {
        press->interactable = true;
    }
}

} // namespace vantrel
