/*
 * Sends a price to the coin path or to the ad service by its type, and answers true only when that
 * path reports success. Inject must have filled the service pointers before the first payment.
 */
#include "pet/shops/ShopsService.h"

#include <optional>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/minigames/framework/IPlayMiniGameModalOpener.h"
#include "contracts/progression/rewardmodal/IRewardModalOpener.h"
#include "engine/core/Log.h"

namespace Game::Services::Shops {

using Configs::RemoteConfig::Data::Shops::ShopPrice;

void ShopsService::Inject(engine::Injector& in) {
    in.Resolve(_currencyService);
    in.Resolve(_adsMonetizationService);
    in.Resolve(_playMiniGameModalOpener);
    in.Resolve(_rewardModalOpener);
    in.Resolve(_remoteConfigService);
}

engine::Task<bool> ShopsService::TryPayThePrice(ShopPrice price, std::string placement) {
    switch (price.type) {
        case ShopPrice::Type::Coins:
            co_return co_await PayCoins(price.amount, std::move(placement));
        case ShopPrice::Type::Ads:
            // The ad runs under the fixed placement of this service; the caller's own placement is
            // not passed on.
            co_return co_await _adsMonetizationService->TryShowRewarded(AD_PLACEMENT);
    }
    // Reached when the type holds a value outside the two enumerators.
    engine::Log::Warning("Price type {} for \"{}\" cannot be paid", static_cast<int>(price.type), placement);
    co_return false;
}

engine::Task<bool> ShopsService::PayCoins(int amount, std::string placement) {
    if (amount < 0) {
        // Paying it would credit coins; no help is offered for a price that is wrong.
        engine::Log::Error("Refused a coin price of {} for \"{}\": a price cannot be negative", amount, placement);
        co_return false;
    }
    int delta = 0;
    // An amount of 0 passes the check above and is decided here like any other.
    if (_currencyService->TryToReduce(amount, delta, placement)) co_return true;
    if (_remoteConfigService->GetValue(RC_IS_MINI_GAME_MODAL_KEY).BoolValue()) {
        _playMiniGameModalOpener->Open(delta);
        co_return false;
    }
    std::optional<engine::SharedTask<bool>> answer = _rewardModalOpener->Open(placement);
    if (!answer) co_return false;
    if (!co_await *answer) co_return false;
    // A yes from the pop-up is not a payment: the balance decides again, and this attempt may fail
    // too.
    co_return _currencyService->TryToReduce(amount, placement);
}

}  // namespace Game::Services::Shops
