/*
 * One shared instance answers for the interface, and NonLazy has it made without waiting for a
 * resolve.
 */
#include "foundation/engine/scenes/ScenesServiceInstaller.h"

#include "foundation/engine/scenes/ScenesService.h"

namespace Services::Scenes {

void ScenesServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IScenesService>().To<ScenesService>().AsSingle().NonLazy();
}

}  // namespace Services::Scenes
