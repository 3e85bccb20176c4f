/*
 * Passes a scene's request on to the shared InterstitialAds path.
 */
#include "ads/AdmobInterstitial.h"

#include "ads/InterstitialAds.h"

namespace vantrel {

void AdmobInterstitial::showInter() { InterstitialAds::requestAndShow(); }

} // namespace vantrel
