#pragma once
#include <string>

#include "engine/async/Task.h"

namespace Game::Services::AdsMonetization {

class IAdsMonetizationService {
public:
    virtual ~IAdsMonetizationService() = default;

    virtual void Bootstrap() = 0;
    // True when a rewarded advertisement was watched and its reward earned; false at once when the
    // placement is not available.
    virtual engine::Task<bool> TryShowRewarded(std::string placement) = 0;
    // True when an interstitial was shown for the placement; most callers ignore the answer.
    virtual engine::Task<bool> TryShowInterstitial(std::string placement) = 0;
};

}  // namespace Game::Services::AdsMonetization
