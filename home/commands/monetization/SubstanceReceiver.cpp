/*
 * Runs a new ReceiveSubstance for each purchase and awaits it, so its exceptions reach the caller.
 */
#include "home/commands/monetization/SubstanceReceiver.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "home/commands/monetization/ReceiveSubstance.h"

namespace Game::Commands::Monetezation {

// Held weakly, so the receiver does not keep its container alive.
void SubstanceReceiver::Inject(engine::Injector& in) { _container = in.GetContainer().weak_from_this(); }

engine::Task<> SubstanceReceiver::ReceiveSubstance(Configs::RemoteConfig::Data::Shops::SubstanceShopItem item) {
    // The locked pointer keeps the container alive until the purchase ends.
    auto container = _container.lock();
    if (!container) throw std::logic_error("the home scene is gone");
    auto command = Utils::Commands::Command::Create<Monetezation::ReceiveSubstance>(*container);
    command->SetItem(item);
    co_await command->Execute();
}

}  // namespace Game::Commands::Monetezation
