#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {
class Scene;
}

namespace vantrel {

class MenuPanel;

// The open panels of one menu scene, in the order they were shown. Esc goes back one panel:
// the top one's MenuPanel::goBack. With no panel open (the menu's front) Esc does nothing.
class PanelStack : public engine::Behaviour {
public:
    // False where another control already answers Esc (a chapter's "Pause") and calls back()
    // itself.
    bool answersEscape = true;

    void onUpdate() override;
    // Back one panel. False when no panel is open, so the caller may do its own thing.
    bool back();
    // The panel on top, if any.
    MenuPanel* top() const;
    std::size_t openCount() const { return open_.size(); }

    void opened(MenuPanel& panel);
    void closed(MenuPanel& panel);

    // The scene's stack, if it has one.
    static PanelStack* find(const engine::Scene& scene);
    // The scene's stack, on a root object "PanelStack" made for it when there is none yet.
    static PanelStack& in(engine::Scene& scene);

private:
    void forgetGone();

    std::vector<engine::Ref<MenuPanel>> open_;
};

} // namespace vantrel
