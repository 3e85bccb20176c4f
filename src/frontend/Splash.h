#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// The start-up step after the consent scene: asks for the phone-state permission if it is not
// granted (without waiting for the answer), starts the advertising services with the consent
// flag and goes on along the start-up chain.
class Splash : public engine::Behaviour {
public:
    static constexpr const char* phoneStatePermission = "android.permission.READ_PHONE_STATE";
    static constexpr float startDelaySeconds = 2.0f;
    static constexpr float loadingDelaySeconds = 1.0f;

    void onStart() override;

    void LoadNextScene();
    void Loading();

private:
    engine::Routine loadNextSceneAfterDelay();
    engine::Routine loadingAfterDelay();
};

} // namespace vantrel
