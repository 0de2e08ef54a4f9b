#pragma once
#include "engine/async/Task.h"

namespace Services::Offers {

class IOffersService {
public:
    virtual ~IOffersService() = default;

    // Completes on the first frame at which the offer list exists.
    virtual engine::Task<> Bootstrap() = 0;
};

}  // namespace Services::Offers
