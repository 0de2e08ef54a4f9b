/*
 * Takes payment for the chosen soap through the shops service and, once paid, adds it through the
 * washing service. SetItem and Inject must both come before Execute.
 */
#include "care/commands/monetization/ReceiveSoap.h"

#include <stdexcept>

#include "engine/di/Injector.h"
#include "pet/shops/IShopsService.h"
#include "pet/washing/IWashingService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Commands::Monetezation {

using Configs::RemoteConfig::Data::Shops::ShopPrice;

void ReceiveSoap::Inject(engine::Injector& in) {
    // Analytics is optional: it may stay null, hence the checks before tracking.
    in.TryResolve(_analyticsService);
    in.Resolve(_shopsService);
    in.Resolve(_washingService);
}

ReceiveSoap& ReceiveSoap::SetItem(Configs::RemoteConfig::Data::Shops::SoapShopItem item) {
    _shopItem = item;
    _isItemSet = true;
    return *this;
}

engine::Task<> ReceiveSoap::Execute() {
    if (!_isItemSet) throw std::invalid_argument("SoapShopItem not setted");
    // Local copies keep the purchase on one item even if SetItem is called while the payment is
    // pending.
    const auto item = _shopItem;
    const bool ads = item.price.type == ShopPrice::Type::Ads;
    auto analytics = _analyticsService;
    auto washing = _washingService;
    if (ads && analytics) analytics->TrackEvent("hygiene", "ads_by_soap_started");
    const bool paid = co_await _shopsService->TryPayThePrice(item.price, SOAP);
    // An unpaid advertisement leaves a started event without a completed one, and no soap is
    // added.
    if (!paid) throw std::runtime_error("Cannot pay");
    washing->AddSoap(item.type);
    if (ads && analytics) analytics->TrackEvent("hygiene", "ads_by_soap_completed");
}

}  // namespace Game::Commands::Monetezation
