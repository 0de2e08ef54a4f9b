#include "progression/presents/PresentServiceInstaller.h"

#include "progression/presents/PresentService.h"

namespace Game::Services::Presents {

void PresentServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IPresentService>().To<PresentService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Presents
