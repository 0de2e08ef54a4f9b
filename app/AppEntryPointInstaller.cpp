/*
 * Defers building the entry point to a sub-container callback, which carries its own copy of the
 * opener's name.
 */
#include "app/AppEntryPointInstaller.h"

#include "app/AppEntryPoint.h"

namespace app {

void AppEntryPointInstaller::InstallBindings(engine::Container& container) {
    container.Bind<AppEntryPoint>()
        .FromSubContainerResolve([open = _openAtStart](engine::Container& sub) {
            sub.BindValue(std::string(kEntrySceneName));
            // The id tells this string apart from the scene name, which is bound with the same
            // type.
            sub.BindValue(open).WithId(std::string(kOpenAtStartId));
            sub.Bind<AppEntryPoint>().AsSingle();
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace app
