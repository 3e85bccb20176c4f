/*
 * Adds the click listener at start; it captures nothing, so it does not depend on this component's
 * lifetime.
 */
#include "ads/buttonInterstitial.h"

#include "ads/InterstitialAds.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace vantrel {

void buttonInterstitial::onStart() {
    gameObject().getComponent<engine::Button>()->addListener([] { InterstitialAds::requestAndShow(); });
}

} // namespace vantrel
