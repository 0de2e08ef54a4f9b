#pragma once
// The one place the interstitial decision asks the cross-promotion presenter whether its modal replaces
// the interstitial. Without a presenter nothing is promoted.
#include <memory>
#include <string>
#include <utility>

#include "contracts/ads/crosspromo/ICrossPromoPresenter.h"
#include "engine/async/Task.h"

namespace Game::Services::AdsMonetization {

using CrossPromoPresenterType = CrossPromo::ICrossPromoPresenter;

inline engine::Task<bool> TryShowPromoInsteadInter(std::shared_ptr<CrossPromoPresenterType> presenter,
                                                   std::string placement) {
    if (!presenter) co_return false;
    co_return co_await presenter->TryShowPromoInsteadInter(std::move(placement));
}

}  // namespace Game::Services::AdsMonetization
