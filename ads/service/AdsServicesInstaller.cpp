/*
 * Registers what AdsService and BannerOffsetProvider get by injection: the ad signals, the adapter
 * and the service.
 */
#include "ads/service/AdsServicesInstaller.h"

#include "ads/adapter/MediationAdsAdapter.h"
#include "ads/service/AdsService.h"
#include "contracts/ads/service/BannerHideSignal.h"
#include "contracts/ads/service/BannerShowSignal.h"
#include "contracts/ads/service/InterstitialShownSignal.h"
#include "contracts/ads/service/RewardedShownSignal.h"
#include "engine/signals/Signals.h"

namespace Services::Ads {

void AdsServicesInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<InterstitialShownSignal>().OptionalSubscriber();
    container.DeclareSignal<RewardedShownSignal>().OptionalSubscriber();
    container.DeclareSignal<BannerShowSignal>().OptionalSubscriber();
    // HideBanner fires this unconditionally, so it must be allowed to find no listener.
    container.DeclareSignal<BannerHideSignal>().OptionalSubscriber();
    container.Bind<IBaseAdsAdapter, IAdsAdapter>().To<MediationAdsAdapter>().AsSingle();
    // One instance behind both types: callers of either share the same show times, busy flag and
    // reward pre-processors.
    container.Bind<IAdsService, AdsService>().To<AdsService>().AsSingle();
}

}  // namespace Services::Ads
