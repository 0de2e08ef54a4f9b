#pragma once
#include "engine/async/Task.h"

namespace Services::Ads {

class IAdsService {
public:
    virtual ~IAdsService() = default;

    // Completes when the ad-mediation adapter has initialised.
    virtual engine::Task<> PreBootstrap() = 0;
    // Reads the ads settings from the remote configuration.
    virtual void Bootstrap() = 0;
    // A rewarded advertisement is loaded and could be shown now.
    virtual bool IsRewardedAvailable() const = 0;
    // Completes when the advertisement has closed: true only when its reward was granted. False at once
    // when none is loaded or another advertisement is on screen.
    virtual engine::Task<bool> TryShowRewarded() = 0;
    // The advertising SDK's debug menu, opened from the settings modal's hidden header clicks.
    virtual void ShowDebugMenu() = 0;
};

}  // namespace Services::Ads
