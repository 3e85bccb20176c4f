/*
 * Puts a stage's objective into its dialog, then switches the listed parts of the dialog off after
 * four seconds.
 */
#include "missions/LevelObjectScript.h"

namespace vantrel {

void LevelObjectScript::ObjectiveDialogSetter(const std::string& objective) {
    if (ObjectiveText) {
        ObjectiveText->text = objective;
    }
    // Started even when no text is wired, so the listed parts still go away.
    startRoutine(closeAfterReading());
}

engine::Routine LevelObjectScript::closeAfterReading() {
    co_await engine::WaitSeconds{readingSeconds};
    SetObjectDeactive();
}

void LevelObjectScript::SetObjectDeactive() {
    for (const auto& object : LevelObjectDeactive) {
        if (object) {
            object->setActive(false);
        }
    }
}

} // namespace vantrel
