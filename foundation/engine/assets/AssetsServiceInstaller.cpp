/*
 * Binds interface and class to one shared instance, so both see the same cache and counts.
 */
#include "foundation/engine/assets/AssetsServiceInstaller.h"

#include "foundation/engine/assets/AssetsService.h"

namespace Services::Assets {

void AssetsServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IAssetsService, AssetsService>().To<AssetsService>().AsSingle();
}

}  // namespace Services::Assets
