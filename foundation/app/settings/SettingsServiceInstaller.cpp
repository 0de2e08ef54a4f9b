/*
 * Binds one shared SettingsService behind ISettingsService; NonLazy builds it even when nothing
 * has resolved it yet.
 */
#include "foundation/app/settings/SettingsServiceInstaller.h"

#include "foundation/app/settings/SettingsService.h"

namespace Services::Settings {

void SettingsServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<ISettingsService>().To<SettingsService>().AsSingle().NonLazy();
}

}  // namespace Services::Settings
