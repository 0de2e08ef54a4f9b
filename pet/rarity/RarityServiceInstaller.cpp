/*
 * Registers one rarity service, shared by those who ask for the interface or the concrete type.
 */
#include "pet/rarity/RarityServiceInstaller.h"

#include "pet/rarity/RarityService.h"

namespace Game::Services::Rarity {

void RarityServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IRarityService, RarityService>().To<RarityService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Rarity
