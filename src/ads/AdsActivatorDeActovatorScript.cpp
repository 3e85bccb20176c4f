/*
 * Tells the mediation wrapper to hide its subscribers' banners on enable and to show them again on
 * disable.
 */
#include "ads/AdsActivatorDeActovatorScript.h"

#include "platform/kits/adservices/MediationWrapper.h"

namespace vantrel {

void AdsActivatorDeActovatorScript::onEnable() { engine::ads::MediationWrapper::instance().hideAll(); }

void AdsActivatorDeActovatorScript::onDisable() { engine::ads::MediationWrapper::instance().showAll(); }

} // namespace vantrel
