#pragma once
// Asked first by every interstitial request: now and then the promotion modal takes the advert's place.
#include <string>

#include "engine/async/Task.h"

namespace Game::Services::CrossPromo {

class ICrossPromoPresenter {
public:
    virtual ~ICrossPromoPresenter() = default;

    // True when the promotion modal was shown for this request and has closed; false at once otherwise,
    // and the interstitial goes on.
    virtual engine::Task<bool> TryShowPromoInsteadInter(std::string placement) = 0;
};

}  // namespace Game::Services::CrossPromo
