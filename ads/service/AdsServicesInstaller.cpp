#include "ads/service/AdsServicesInstaller.h"

#include "ads/adapter/MediationAdsAdapter.h"
#include "ads/service/AdsService.h"

namespace Services::Ads {

void AdsServicesInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IBaseAdsAdapter, IAdsAdapter>().To<MediationAdsAdapter>().AsSingle();
    container.Bind<IAdsService, AdsService>().To<AdsService>().AsSingle();
}

}  // namespace Services::Ads
