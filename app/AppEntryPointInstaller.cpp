#include "app/AppEntryPointInstaller.h"

#include "app/AppEntryPoint.h"

namespace app {

void AppEntryPointInstaller::InstallBindings(engine::Container& container) {
    container.Bind<AppEntryPoint>()
        .FromSubContainerResolve([](engine::Container& sub) {
            sub.BindValue(std::string(kEntrySceneName));
            sub.Bind<AppEntryPoint>().AsSingle();
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace app
