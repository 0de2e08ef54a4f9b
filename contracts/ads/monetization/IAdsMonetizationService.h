#pragma once
#include <string>

#include "engine/async/Task.h"

namespace Game::Services::AdsMonetization {

// The game's one door to advertising: every request names its placement (InterstitialPlacements,
// RewardableVideoPlacements).
class IAdsMonetizationService {
public:
    virtual ~IAdsMonetizationService() = default;

    // Reads the placement rules, then shows the banner.
    virtual void Bootstrap() = 0;
    // True when a rewarded advertisement was watched and its reward earned; false at once when the
    // placement is not available.
    virtual engine::Task<bool> TryShowRewarded(std::string placement) = 0;
    // True when an interstitial (or the cross-promotion shown instead) was shown for the placement; most
    // callers ignore the answer.
    virtual engine::Task<bool> TryShowInterstitial(std::string placement) = 0;

    // The ads service's switch and banner, passed through; a stand-in without adverts answers as here.
    virtual bool IsAdsEnabled() const { return false; }
    virtual bool IsBannerActive() const { return false; }
    virtual void SetAdsEnabled(bool) {}
    virtual void HideBanner() {}
    virtual void ShowBanner() {}
};

}  // namespace Game::Services::AdsMonetization
