/*
 * One shared instance answers for both the interface and the concrete type, so they see the same
 * state.
 */
#include "foundation/app/AppSessionInstaller.h"

#include "foundation/app/AppSessionService.h"

namespace Services::AppSession {

void AppSessionInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IAppSessionService, AppSessionService>().To<AppSessionService>().AsSingle();
}

}  // namespace Services::AppSession
