/*
 * Sells one substance: Execute reports the start, waits for the shop and, once paid, reports
 * completion and adds one piece. A refused payment therefore leaves a started event without a
 * completed one and an unchanged stock.
 */
#include "home/commands/monetization/ReceiveSubstance.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/di/Injector.h"
#include "pet/food/IFoodService.h"
#include "pet/shops/IShopsService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Commands::Monetezation {

using Configs::RemoteConfig::Data::Shops::ShopPrice;

void ReceiveSubstance::Inject(engine::Injector& in) {
    in.TryResolve(_analyticsService);
    in.Resolve(_shopsService);
    in.Resolve(_foodService);
}

ReceiveSubstance& ReceiveSubstance::SetItem(Configs::RemoteConfig::Data::Shops::SubstanceShopItem item) {
    _shopItem = item;
    _isItemSet = true;
    return *this;
}

engine::Task<> ReceiveSubstance::Execute() {
    if (!_isItemSet) throw std::invalid_argument("SubstanceShopItem not setted");
    // The item and both services are copied into locals, so nothing after the payment reads the
    // command's members, and a later SetItem cannot change what is delivered.
    const auto item = _shopItem;
    const nlohmann::ordered_json parameters = {
        {"substance_type", std::string(Configs::RemoteConfig::Data::Foods::ToString(item.type))}};
    // Every price type other than Ads is reported as coins.
    const std::string prefix = item.price.type == ShopPrice::Type::Ads ? "substance_reward" : "substance_coins";
    auto analytics = _analyticsService;
    auto food = _foodService;
    if (analytics) analytics->TrackEvent("satiety", prefix + "_started", parameters);
    const bool paid = co_await _shopsService->TryPayThePrice(item.price, SUBSTANCE);
    if (!paid) throw std::runtime_error("Cannot pay");
    if (analytics) analytics->TrackEvent("satiety", prefix + "_completed", parameters);
    food->AddSubstance(item.type, 1);
}

}  // namespace Game::Commands::Monetezation
