#pragma once
#include "ads/crosspromo/ICrossPromoService.h"

namespace Game::Services::CrossPromo {

// No cross-promotion is configured yet, so there is nothing to start.
class CrossPromoService final : public ICrossPromoService {
public:
    void Bootstrap() override {}
};

}  // namespace Game::Services::CrossPromo
