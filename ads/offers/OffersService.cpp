/*
 * Keeps the list of offers and pays out the one asked for. Bootstrap fills _offers from remote
 * config, and TryReceiveOffer looks an offer up there, waits for an advert if its type demands
 * one, then runs an applier for each feature. Until Bootstrap has run, every id is unknown.
 */
#include "ads/offers/OffersService.h"

#include <exception>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"

namespace Services::Offers {

void OffersService::Inject(engine::Injector& in) {
    // Without adverts, advert offers are refused; without remote config the list stays empty. The
    // factory is required.
    in.TryResolve(_adsMonetizationService);
    in.TryResolve(_remoteConfigService);
    in.Resolve(_featuresAppliersFactory);
}

engine::Task<> OffersService::Bootstrap() {
    _offers.clear();
    if (!_remoteConfigService) co_return;
    try {
        _offers = OffersJson::Parse(_remoteConfigService->GetValue(kOffersKey).StringValue());
    } catch (const std::exception& e) {
        engine::Log::Error("OffersService: \"{}\" is not a list of offers: {}", kOffersKey, e.what());
        _offers.clear();
    }
    co_return;
}

// The pointer leads into _offers and is valid only until Bootstrap changes the list. With repeated
// ids the first entry wins.
const Offer* OffersService::Find(const std::string& offerId) const {
    for (const Offer& offer : _offers)
        if (offer.id == offerId) return &offer;
    return nullptr;
}

Offer OffersService::GetOfferById(const std::string& offerId) const {
    const Offer* offer = Find(offerId);
    return offer ? *offer : Offer{};
}

engine::Task<bool> OffersService::TryReceiveOffer(std::string offerId) {
    const Offer* found = Find(offerId);
    if (!found) {
        engine::Log::Error("Offer {} not found", offerId);
        co_return false;
    }
    // A copy: the list may be read again while the advert runs.
    Offer offer = *found;
    switch (offer.type) {
        case OfferType::Free: co_await ReceiveFeatures(std::move(offer.features)); co_return true;
        case OfferType::Ads: {
            if (!_adsMonetizationService) co_return false;
            const bool watched = co_await _adsMonetizationService->TryShowRewarded(kRewardedPlacement);
            if (!watched) co_return false;
            co_await ReceiveFeatures(std::move(offer.features));
            co_return true;
        }
    }
    co_return false;
}

engine::Task<> OffersService::ReceiveFeatures(std::vector<Feature> features) {
    std::vector<engine::Task<>> applying;
    // A null applier means an unhandled type and is skipped. The applier is passed to the lambda
    // as a parameter, so the coroutine holds its own share until Apply ends; a capture would die
    // with the temporary lambda.
    for (const Feature& feature : features)
        if (auto applier = _featuresAppliersFactory->Create(feature))
            applying.push_back([](std::shared_ptr<IFeatureApplier> a) -> engine::Task<> { co_await a->Apply(); }(applier));
    co_await engine::WhenAll(std::move(applying));
}

}  // namespace Services::Offers
