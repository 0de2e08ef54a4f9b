#pragma once
// The cross-promotion data read at the game bootstrap: the apps of the promotion screen, the games tab's
// tiles and the modal's record. Every list is empty, and the record blank, when none is configured.
#include <vector>

#include "contracts/ads/crosspromo/CrossPromoMiniGamesData.h"

namespace Game::Services::CrossPromo {

class ICrossPromoService {
public:
    virtual ~ICrossPromoService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
    virtual const std::vector<CrossPromoData>& GetCrossPromoDataSet() const {
        static const std::vector<CrossPromoData> kNone;
        return kNone;
    }
    // In their configured order.
    virtual const std::vector<CrossPromoMiniGamesData>& GetCrossPromoMiniGamesDataSet() const {
        static const std::vector<CrossPromoMiniGamesData> kNone;
        return kNone;
    }
    virtual const CrossPromoPopupData& GetCrossPromoPopupData() const {
        static const CrossPromoPopupData kNone;
        return kNone;
    }
};

}  // namespace Game::Services::CrossPromo
