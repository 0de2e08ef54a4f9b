/*
 * Registers the advertising service and its signal with the container, so that code asking for the
 * interface and code asking for the concrete class share one instance.
 */
#include "ads/monetization/AdsMonetizationServiceInstaller.h"

#include "ads/monetization/AdsMonetizationService.h"
#include "ads/monetization/InterShownSignal.h"
#include "engine/signals/Signals.h"

namespace Game::Services::AdsMonetization {

void AdsMonetizationServiceInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<InterShownSignal>().OptionalSubscriber();
    container.Bind<IAdsMonetizationService, AdsMonetizationService>().To<AdsMonetizationService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::AdsMonetization
