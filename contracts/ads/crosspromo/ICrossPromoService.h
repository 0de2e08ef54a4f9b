#pragma once
// The cross-promotion data as the folders below ads read it (the games tab places its tiles).
#include <vector>

#include "contracts/ads/crosspromo/CrossPromoMiniGamesData.h"

namespace Game::Services::CrossPromo {

class ICrossPromoService {
public:
    virtual ~ICrossPromoService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
    // The promotions of the games tab, in their configured order; empty when none are configured.
    virtual const std::vector<CrossPromoMiniGamesData>& MiniGamesDataSet() const {
        static const std::vector<CrossPromoMiniGamesData> kNone;
        return kNone;
    }
};

}  // namespace Game::Services::CrossPromo
