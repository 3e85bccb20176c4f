/*
 * Decides at start whether to ask for consent, reuse a stored answer or stay in the background. A
 * new answer is saved and passed to the mediation settings; in the first scene both paths then run
 * LoadNextScene and Loading, each after its own wait.
 */
#include "frontend/UserConsentManager.h"

#include "ads/MediationSettings.h"
#include "frontend/StartupChain.h"
#include "platform/core/Engine.h"
#include "platform/prefs/SettingsStore.h"
#include "store/PrefKeys.h"

namespace vantrel {

namespace {
engine::SettingsStore& store() { return engine::SettingsStore::active(); }
} // namespace

bool UserConsentManager::inFirstScene() const {
    return engine().scenes().activeBuildIndex() == StartupChain::consentIndex;
}

void UserConsentManager::onStart() {
    if (!inFirstScene()) {
        Background->setActive(false);
        PrivacyButton->setActive(true);
        return;
    }
    if (store().getInt(PrefKeys::termsShown) != 0) {
        // LoadNextScene hands this flag to startMediation, so the stored answer must be restored
        // before the routine gets there.
        MediationSettings::userConsent = store().getInt(PrefKeys::userConsent) != 0;
        startRoutine(loadNextSceneAfter(knownAnswerDelaySeconds));
        return;
    }
    TermsPanel->setActive(true);
}

void UserConsentManager::OnClickYes() { answer(1); }

void UserConsentManager::OnClickNo() { answer(0); }

void UserConsentManager::answer(int consent) {
    store().setInt(PrefKeys::userConsent, consent);
    // Marks the question as answered for either choice, so a refusal is not asked again at the
    // next start.
    store().setInt(PrefKeys::termsShown, 1);
    MediationSettings::setConsent(consent != 0);
    TermsPanel->setActive(false);
    // An answer given in a later scene only updates the consent; the start-up chain must not run
    // again from there.
    if (inFirstScene()) {
        startRoutine(loadNextSceneAfter(answeredDelaySeconds));
    }
}

engine::Routine UserConsentManager::loadNextSceneAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    LoadNextScene();
}

void UserConsentManager::LoadNextScene() {
    MediationSettings::startMediation(engine(), MediationSettings::userConsent);
    startRoutine(loadingAfterDelay());
}

engine::Routine UserConsentManager::loadingAfterDelay() {
    co_await engine::WaitSeconds{loadingDelaySeconds};
    Loading();
}

void UserConsentManager::Loading() {
    engine::SceneManager& scenes = engine().scenes();
    scenes.loadScene(StartupChain::nextAfter(scenes.activeBuildIndex()));
}

} // namespace vantrel
