/*
 * Awaits the navigation to the energy screen first, so the unloading of the context scenes starts
 * only once that has completed.
 */
#include "home/commands/gameplay/contexts/ApplyEnergyContext.h"

#include "home/screens/EnergyScreen.h"

namespace Game::Commands::Gameplay::Contexts {

void ApplyEnergyContext::Inject(engine::Injector& in) {
    BaseContextApplyingCommand::Inject(in);
    in.Resolve(_contextsLoader);
}

engine::Task<> ApplyEnergyContext::Apply() {
    co_await NavigateTo<UI::Scenes::Quorbeline::Screens::EnergyScreen>();
    co_await _contextsLoader->UnloadAllContexts();
}

}  // namespace Game::Commands::Gameplay::Contexts
