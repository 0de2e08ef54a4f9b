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
    // The advertising SDK's debug menu, opened from the settings modal's hidden header clicks.
    virtual void ShowDebugMenu() = 0;
};

}  // namespace Services::Ads
