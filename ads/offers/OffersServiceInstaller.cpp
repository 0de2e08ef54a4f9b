/*
 * Binds the offers service as a single instance built in a sub-container, where the appliers
 * factory it needs is bound too, apart from the outer container's own bindings.
 */
#include "ads/offers/OffersServiceInstaller.h"

#include "ads/offers/FeatureAppliers.h"
#include "ads/offers/OffersService.h"

namespace Services::Offers {

void OffersServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IOffersService>()
        .FromSubContainerResolve([](engine::Container& sub) {
            sub.Bind<FeaturesAppliersFactory>().AsSingle().NonLazy();
            sub.Bind<IOffersService>().To<OffersService>().AsSingle().NonLazy();
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Services::Offers
