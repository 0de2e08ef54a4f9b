#pragma once
// Buys one soap for its shop price and adds it; only an advertisement price reports analytics.
#include <memory>

#include "engine/async/Task.h"
#include "contracts/home/commands/Command.h"
#include "sdk/config/data/SoapShopItem.h"

namespace engine {
class Injector;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::Shops {
class IShopsService;
}
namespace Game::Services::Washing {
class IWashingService;
}

namespace Game::Commands::Monetezation {

class ReceiveSoap final : public Utils::Commands::Command {
public:
    static constexpr const char* SOAP = "soap";

    void Inject(engine::Injector& in);
    ReceiveSoap& SetItem(Configs::RemoteConfig::Data::Shops::SoapShopItem item);
    engine::Task<> Execute() override;

private:
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::Shops::IShopsService> _shopsService;
    std::shared_ptr<Game::Services::Washing::IWashingService> _washingService;
    Configs::RemoteConfig::Data::Shops::SoapShopItem _shopItem;
    // A Blue soap for 0 coins is a real item, so whether one was set is kept apart.
    bool _isItemSet = false;
};

}  // namespace Game::Commands::Monetezation
