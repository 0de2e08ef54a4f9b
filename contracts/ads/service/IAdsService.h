#pragma once
#include <string>

#include "engine/async/Task.h"

namespace Services::Ads {

// The app's gate in front of the ad-mediation SDK: interstitial timing, rewarded adverts one at a time and
// the banner. Both show operations complete only once the advert has closed or failed. The operations
// below the first five answer as a game without adverts would, so a stand-in need not spell them out.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    // Completes when the ad-mediation adapter has initialised, or after a bounded wait.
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

    // The master switch for interstitials and the banner.
    virtual bool IsAdsEnabled() const { return false; }
    virtual bool IsInterstitialAvailable() const { return false; }
    virtual bool IsBannerActive() const { return false; }
    // True when an interstitial was shown to its end; false at once when the timing rule refuses. The
    // placement only goes to the SDK's reports.
    virtual engine::Task<bool> TryShowInterstitial(std::string /*placement*/ = {}) { co_return false; }
    // TryShowRewarded, telling the SDK where it is shown.
    virtual engine::Task<bool> TryShowRewardedAt(std::string /*placement*/) { return TryShowRewarded(); }
    // The timing rule alone: whether an interstitial may start now.
    virtual bool IsInterstitialCanBePresented() const { return false; }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    // The banner's height for the full screen width, in density-independent pixels.
    virtual float GetBannerHeight() const { return 0; }
    // Switching off also hides the banner.
    virtual void SetAdsEnabled(bool) {}
};

}  // namespace Services::Ads
