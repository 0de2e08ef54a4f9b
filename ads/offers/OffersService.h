#pragma once
#include "ads/offers/IOffersService.h"

namespace Services::Offers {

// No offers are read yet; the empty list exists at once.
class OffersService final : public IOffersService {
public:
    engine::Task<> Bootstrap() override;
};

}  // namespace Services::Offers
