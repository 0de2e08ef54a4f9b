#pragma once
// Buys one substance for its shop price, in coins or a rewarded advertisement, and adds it to the stock.
// Fails with "Cannot pay" when the price was not paid, and at once when no item was set.
#include <memory>

#include "engine/async/Task.h"
#include "contracts/home/commands/Command.h"
#include "sdk/config/data/SubstanceShopItem.h"

namespace engine {
class Injector;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::Shops {
class IShopsService;
}
namespace Game::Services::Food {
class IFoodService;
}

namespace Game::Commands::Monetezation {

class ReceiveSubstance final : public Utils::Commands::Command {
public:
    static constexpr const char* SUBSTANCE = "substance";

    void Inject(engine::Injector& in);
    ReceiveSubstance& SetItem(Configs::RemoteConfig::Data::Shops::SubstanceShopItem item);
    engine::Task<> Execute() override;

private:
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::Shops::IShopsService> _shopsService;
    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
    Configs::RemoteConfig::Data::Shops::SubstanceShopItem _shopItem;
    // Tracked rather than compared with the default item, which is a real item (an Apple for 0 coins).
    bool _isItemSet = false;
};

}  // namespace Game::Commands::Monetezation
