#pragma once
// Settles a price in coins or in a rewarded advertisement. When coins are short it offers help, as the
// remote configuration chooses: the mini-games modal (and refuses at once), or the reward pop-up, whose
// coins let the payment be tried once more. A caller's flow that ends while the pop-up is open takes no
// payment afterwards: the wait is bound to the caller's lifetime.
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Injector.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/shops/IShopsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Game::MiniGames {
class IPlayMiniGameModalOpener;
}
namespace Game::Progression::RewardModal {
class IRewardModalOpener;
}

namespace Game::Services::Shops {

class ShopsService final : public IShopsService {
public:
    static constexpr std::string_view RC_IS_MINI_GAME_MODAL_KEY = "isMiniGameModal";
    static constexpr const char* AD_PLACEMENT = "shopsServicePayPrice";

    void Inject(engine::Injector& in);

    engine::Task<bool> TryPayThePrice(Configs::RemoteConfig::Data::Shops::ShopPrice price,
                                      std::string placement) override;

private:
    engine::Task<bool> PayCoins(int amount, std::string placement);

    std::shared_ptr<Currency::ICurrencyService> _currencyService;
    std::shared_ptr<AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    // The two modals offered when coins are short, bound by the subsystems that own them.
    std::shared_ptr<Game::MiniGames::IPlayMiniGameModalOpener> _playMiniGameModalOpener;
    std::shared_ptr<Game::Progression::RewardModal::IRewardModalOpener> _rewardModalOpener;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
};

}  // namespace Game::Services::Shops
