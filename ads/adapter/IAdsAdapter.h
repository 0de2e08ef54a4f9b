#pragma once
#include "ads/adapter/IBaseAdsAdapter.h"
#include "engine/async/Task.h"

namespace Services::Ads {

// What the ads service asks of the mediation SDK beyond its start-up.
class IAdsAdapter : public IBaseAdsAdapter {
public:
    // Completes when the rewarded advertisement was closed or failed: true only when its reward was
    // granted; false at once when none is loaded.
    virtual engine::Task<bool> TryShowRewarded() = 0;
    virtual bool IsRewardedAvailable() const = 0;
};

}  // namespace Services::Ads
