/*
 * Declares the request signal at project level, with its subscriber optional because a request may
 * be fired while no home scene is there to hear it.
 */
#include "home/contexts/ContextControllerProjectLevelInstaller.h"

#include "engine/signals/Signals.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"

namespace Game::Contexts::ContextController {

void ContextControllerProjectLevelInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal>()
        .OptionalSubscriber();
}

}  // namespace Game::Contexts::ContextController
