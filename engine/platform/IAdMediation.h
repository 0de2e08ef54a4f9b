#pragma once
// The ad-mediation SDK as the game sees it: ad units are loaded, then shown at a placement; outcomes come
// back as events on the main thread.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };
std::string_view AdFormatName(AdFormat format);

enum class BannerPosition { TopCenter, BottomCenter };

struct AdInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string placement;  // empty until shown
    std::string networkName;
    double revenue = 0;  // of this impression, in US dollars
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetSdkKey(std::string key) = 0;
    // Raises OnInitialized when ready; loads asked for before that fail.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void SetTargetingKeywords(std::vector<std::string> keywords) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    // Full-screen formats; a banner is shown with ShowBanner.
    virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement = {}) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void SetBannerPosition(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual bool IsBannerVisible(const std::string& adUnitId) const = 0;
    // In screen pixels, y up from the bottom; empty when no banner was created.
    virtual Rect BannerLayout(const std::string& adUnitId) const = 0;
    virtual float AdaptiveBannerHeight(float widthDp) const = 0;

    Callbacks<> OnInitialized;
    Callbacks<const AdInfo&> OnAdLoaded;
    Callbacks<AdFormat, const std::string& /*adUnitId*/, const AdError&> OnAdLoadFailed;
    Callbacks<const AdInfo&> OnAdDisplayed;
    Callbacks<const AdInfo&, const AdError&> OnAdDisplayFailed;
    Callbacks<const AdInfo&> OnAdClicked;
    Callbacks<const AdInfo&> OnAdHidden;  // the ad was closed
    Callbacks<const AdInfo&, const AdReward&> OnAdRewarded;
    Callbacks<const AdInfo&> OnAdRevenuePaid;
    Callbacks<const AdInfo&> OnBannerExpanded;
    Callbacks<const AdInfo&> OnBannerCollapsed;
};

}  // namespace engine
