#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantrel {

// The advertising consent dialog. In the first scene of the build order it asks once per
// installation and then starts the advertising services and goes on along the start-up chain;
// in later scenes it stays hidden behind a privacy button that can show it again.
class UserConsentManager : public engine::Behaviour {
public:
    static constexpr float answeredDelaySeconds = 1.0f;
    static constexpr float knownAnswerDelaySeconds = 2.0f;
    static constexpr float loadingDelaySeconds = 1.0f;

    // Scene-wired.
    engine::Ref<engine::GameObject> TermsPanel;
    engine::Ref<engine::GameObject> PrivacyButton;
    engine::Ref<engine::GameObject> Background;

    void onStart() override;

    void OnClickYes();
    void OnClickNo();
    // Starts the advertising services with the consent flag; Loading one second later.
    void LoadNextScene();
    // The next scene of the start-up chain.
    void Loading();

private:
    void answer(int consent);
    engine::Routine loadNextSceneAfter(float seconds);
    engine::Routine loadingAfterDelay();
    bool inFirstScene() const;
};

} // namespace vantrel
