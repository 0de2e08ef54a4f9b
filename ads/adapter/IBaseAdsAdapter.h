#pragma once
#include <functional>

#include "engine/async/Task.h"

namespace Services::Ads {

class IBaseAdsAdapter {
public:
    virtual ~IBaseAdsAdapter() = default;

    // Starts the mediation SDK; completes when it reports itself initialised. The handlers run when the
    // banner expands to full screen or collapses again.
    virtual engine::Task<> Initialize(std::function<void()> onBannerExpanded,
                                      std::function<void()> onBannerCollapsed) = 0;
};

}  // namespace Services::Ads
