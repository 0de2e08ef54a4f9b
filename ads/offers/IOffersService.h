#pragma once
#include <string>

#include "ads/offers/Offer.h"
#include "engine/async/Task.h"

namespace Services::Offers {

class IOffersService {
public:
    virtual ~IOffersService() = default;

    // True when the offer's features were applied: at once for a free offer, after a rewarded advert that
    // was watched to the end for an advert offer. False for an unknown id (logged) or any other type.
    virtual engine::Task<bool> TryReceiveOffer(std::string offerId) = 0;
    // Completes on the first frame at which the offer list exists.
    virtual engine::Task<> Bootstrap() = 0;
    // The first offer with this id, or an empty offer (no id, no features).
    virtual Offer GetOfferById(const std::string& offerId) const = 0;
};

}  // namespace Services::Offers
