/*
 * Maps the fridge's interface to SubstanceReceiver as a single shared instance, so the fridge need
 * not know the concrete class.
 */
#include "home/commands/monetization/SubstanceReceiverInstaller.h"

#include "engine/di/Container.h"
#include "home/commands/monetization/SubstanceReceiver.h"

namespace Game::Commands::Monetezation {

void SubstanceReceiverInstaller::InstallBindings(engine::Container& container) {
    container.Bind<UI::Screens::Fridge::ISubstanceReceiver>().To<SubstanceReceiver>().AsSingle();
}

}  // namespace Game::Commands::Monetezation
