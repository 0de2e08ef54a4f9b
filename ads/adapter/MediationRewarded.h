#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ads/adapter/BaseMediationAd.h"
#include "engine/async/CompletionSource.h"

namespace Services::Ads {

// The rewarded unit: kept loaded, retried after a growing back-off; a show pays only when the SDK granted
// its reward before the advert closed.
class MediationRewarded final : public BaseMediationAd {
public:
    MediationRewarded(std::shared_ptr<engine::IAdMediation> mediation,
                      std::shared_ptr<Analytics::IAnalyticsService> analyticsService, std::string adUnitId);

    AdFormat Format() const override { return AdFormat::Rewarded; }

    void Load(const std::string& adUnitId);
    // Completes when the advert was closed: true only when its reward was granted. False at once when none
    // is ready or a show of this unit is still pending.
    engine::Task<bool> TryShow(const std::string& adUnitId, const std::string& placement = {});

private:
    bool IsShowPending() const { return _showCompletion && !_showCompletion->IsCompleted(); }

    std::string _adUnitId;
    bool _isRewarded = false;
    int _loadErrorsCount = 0;
    std::optional<engine::CompletionSource<bool>> _showCompletion;
};

}  // namespace Services::Ads
