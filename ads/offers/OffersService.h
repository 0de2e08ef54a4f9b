#pragma once
// The remotely configured offers ("offers"), read at the app bootstrap; an unreadable list is none. No
// offer is once-only: receiving one again pays again.
#include <memory>
#include <string>
#include <vector>

#include "ads/offers/FeatureAppliers.h"
#include "ads/offers/IOffersService.h"
#include "engine/di/Injector.h"

namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Services::Offers {

class OffersService final : public IOffersService {
public:
    static constexpr const char* kOffersKey = "offers";
    static constexpr const char* kRewardedPlacement = "offerServiceREceiveByAds";

    void Inject(engine::Injector& in);
    engine::Task<bool> TryReceiveOffer(std::string offerId) override;
    engine::Task<> Bootstrap() override;
    Offer GetOfferById(const std::string& offerId) const override;

    const std::vector<Offer>& Offers() const { return _offers; }

private:
    const Offer* Find(const std::string& offerId) const;
    engine::Task<> ReceiveFeatures(std::vector<Feature> features);

    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<FeaturesAppliersFactory> _featuresAppliersFactory;
    std::vector<Offer> _offers;
};

}  // namespace Services::Offers
