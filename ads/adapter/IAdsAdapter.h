#pragma once
#include <string>

#include "ads/adapter/IBaseAdsAdapter.h"
#include "engine/async/Task.h"
#include "engine/core/Rect.h"

namespace Services::Ads {

// What the ads service asks of the mediation SDK beyond its start-up. Show tasks complete only once the
// advert has closed or failed, on the main thread.
class IAdsAdapter : public IBaseAdsAdapter {
public:
    // True when an interstitial was shown and closed; false at once when none is loaded. The placement
    // goes to the SDK's reports.
    virtual engine::Task<bool> TryShowInterstitial(std::string placement = {}) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    // True only when the rewarded advert's reward was granted; false at once when none is loaded.
    virtual engine::Task<bool> TryShowRewarded(std::string placement = {}) = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // In screen pixels, y up from the bottom.
    virtual engine::Rect GetBannerLayout() const = 0;
    // The SDK's adaptive banner height for the full screen width, in density-independent pixels.
    virtual float GetAdaptiveBannerHeight() const = 0;
    // Opens the mediation SDK's own debugging screen.
    virtual void ShowDebugMenu() = 0;
    virtual bool HasUserConsent() const = 0;
};

}  // namespace Services::Ads
