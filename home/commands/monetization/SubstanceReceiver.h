#pragma once
// The fridge's way to buy: a ReceiveSubstance command made on the home scene's container.
#include <memory>

#include "ui/screens/fridge/ISubstanceReceiver.h"

namespace engine {
class Container;
class Injector;
}  // namespace engine

namespace Game::Commands::Monetezation {

class SubstanceReceiver final : public UI::Screens::Fridge::ISubstanceReceiver {
public:
    void Inject(engine::Injector& in);
    engine::Task<> ReceiveSubstance(Configs::RemoteConfig::Data::Shops::SubstanceShopItem item) override;

private:
    std::weak_ptr<engine::Container> _container;
};

}  // namespace Game::Commands::Monetezation
