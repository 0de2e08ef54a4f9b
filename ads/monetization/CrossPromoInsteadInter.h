#pragma once
// The one place the interstitial decision asks the cross-promotion presenter whether its modal replaces
// the interstitial. The presenter bound today promotes nothing, so the answer is no.
#include <memory>
#include <string>

#include "ads/crosspromo/CrossPromoPresenter.h"
#include "engine/async/Task.h"

namespace Game::Services::AdsMonetization {

using CrossPromoPresenterType = CrossPromo::CrossPromoPresenter;

inline engine::Task<bool> TryShowPromoInsteadInter(const std::shared_ptr<CrossPromoPresenterType>& presenter,
                                                   const std::string& placement) {
    (void)presenter;
    (void)placement;
    co_return false;
}

}  // namespace Game::Services::AdsMonetization
