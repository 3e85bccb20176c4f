#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace vantrel {

// The objective dialog a stage shows when it starts: a template copied once per stage.
class LevelObjectScript : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ObjectiveText;
    engine::Ref<engine::Text> ObjectiveHeader;
    // Parts of the dialog that go away once the player has had time to read it.
    std::vector<engine::Ref<engine::GameObject>> LevelObjectDeactive;

    static constexpr float readingSeconds = 4.0f;

    void ObjectiveDialogSetter(const std::string& objective);
    void SetObjectDeactive();

private:
    engine::Routine closeAfterReading();
};

} // namespace vantrel
