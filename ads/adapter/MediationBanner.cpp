/*
 * Creates, shows and hides the banner and, when remote config asks for it, replaces the SDK's
 * refresh with a coroutine that counts visible time. Show and PreparePlacement may come in either
 * order: the one that finds the other already done calls ShowPrepared, which also starts the
 * refresh loop once. The loop shares _isShown with Show and Hide, so hiding pauses the countdown
 * and showing resumes it where it stopped.
 */
#include "ads/adapter/MediationBanner.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "ads/adapter/WholeNumbersList.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Services::Ads {

MediationBanner::MediationBanner(std::shared_ptr<engine::IAdMediation> mediation,
                                 std::shared_ptr<Analytics::IAnalyticsService> analyticsService,
                                 std::shared_ptr<RemoteConfig::IRemoteConfigService> remoteConfigService,
                                 std::function<void()> onExpanded, std::function<void()> onCollapsed)
    : BaseMediationAd(std::move(mediation), std::move(analyticsService)),
      _remoteConfigService(std::move(remoteConfigService)),
      _onExpanded(std::move(onExpanded)),
      _onCollapsed(std::move(onCollapsed)) {
    Subscribe(_mediation->OnBannerExpanded, [this](const engine::AdInfo&) {
        if (_onExpanded) _onExpanded();
    });
    Subscribe(_mediation->OnBannerCollapsed, [this](const engine::AdInfo&) {
        if (_onCollapsed) _onCollapsed();
    });
    // Paid revenue is reported for all formats through one event, so the unit has to be checked
    // here.
    Subscribe(_mediation->OnAdRevenuePaid, [this](const engine::AdInfo& info) {
        if (IsMine(info)) TrackAdImpression(info.adUnitId, info);
    });
}

// The values are stored one at a time: if a read throws, those before it stay updated and the rest
// keep their earlier values. Without a config service the defaults hold, which leave the refresh
// to the SDK.
void MediationBanner::ReadRefreshRules() {
    if (!_remoteConfigService) return;
    try {
        _customBannerRefresh = _remoteConfigService->GetValue("customBannerRefresh").BoolValue();
        const std::int64_t rate = _remoteConfigService->GetValue("customBannerRefreshRate").LongValue();
        // Clamped before narrowing so that a huge value cannot wrap: 5000000000 becomes
        // 1073741824. A negative rate becomes -1, which GetRefreshTimeout replaces with the
        // fallback.
        _customBannerRefreshRate = static_cast<int>(std::clamp<std::int64_t>(rate, -1, 1 << 30));
        _customBannerRefreshRatePerShow =
            ParseWholeNumbersList(_remoteConfigService->GetValue("customBannerRefreshRatePerShow").StringValue(),
                                  "customBannerRefreshRatePerShow");
    } catch (const std::exception& e) {
        engine::Log::Error("Ads mediation: the banner refresh rules could not be read: {}", e.what());
    }
}

void MediationBanner::PreparePlacement(const std::string& adUnitId, engine::Color color, bool adaptive) {
    _mediation->CreateBanner(adUnitId, engine::BannerPosition::TopCenter);
    _mediation->SetBannerExtraParameter(adUnitId, "adaptive_banner", adaptive ? "true" : "false");
    _mediation->SetBannerBackgroundColor(adUnitId, color);
    // Has to come before the next line and before ShowPrepared, as both act on
    // _customBannerRefresh.
    ReadRefreshRules();
    if (_customBannerRefresh) _mediation->StopBannerAutoRefresh(adUnitId);
    _prepared = true;
    _adUnitId = adUnitId;
    if (_isShown) ShowPrepared();
}

void MediationBanner::Show(const std::string& adUnitId) {
    _isShown = true;
    TrackEvent("banner_shown");
    _adUnitId = adUnitId;
    if (_prepared) ShowPrepared();
}

void MediationBanner::ShowPrepared() {
    _mediation->ShowBanner(_adUnitId);
    // The flag keeps it to one loop however often the banner is shown; a second loop would load
    // banners on its own timer.
    if (_customBannerRefresh && !_manualRefreshStarted) {
        _manualRefreshStarted = true;
        StartManualRefresh(_adUnitId);
    }
}

void MediationBanner::Hide(const std::string& adUnitId) {
    // Hiding before the banner is prepared also cancels the waiting show, since PreparePlacement
    // checks this flag.
    _isShown = false;
    if (_prepared) _mediation->HideBanner(adUnitId);
}

int MediationBanner::GetRefreshTimeout() const {
    // _showsCount starts at 1 in the first cycle. With the list [20, 40] and a rate of 10, cycles
    // 1 and 2 take 20 and 40, and cycle 3 onwards takes 10.
    const bool fromList = static_cast<int>(_customBannerRefreshRatePerShow.size()) >= _showsCount && _showsCount > 0;
    const int seconds = fromList ? _customBannerRefreshRatePerShow[_showsCount - 1] : _customBannerRefreshRate;
    if (seconds > 0) return seconds;
    // A period of nothing would ask for a new banner every frame.
    engine::Log::Warning("Ads mediation: a banner refresh period of {} s; using {} s", seconds,
                         FALLBACK_REFRESH_SECONDS);
    return FALLBACK_REFRESH_SECONDS;
}

void MediationBanner::StartManualRefresh(const std::string& adUnitId) {
    RunManualRefresh(_refreshAlive, this, adUnitId).Forget();
}

// Static, with the unit id taken by value, so the coroutine owns what it needs across suspensions
// and touches self only after checking the weak flag.
engine::Task<> MediationBanner::RunManualRefresh(std::weak_ptr<bool> alive, MediationBanner* self,
                                                 std::string adUnitId) {
    // Runs for the rest of the app's life; the weak flag ends it with the banner.
    while (!alive.expired()) {
        // Counted before the period is read, so the first cycle uses the first list entry. The
        // load below follows at once, and the wait comes after it.
        ++self->_showsCount;
        double period = self->GetRefreshTimeout();
        self->_mediation->LoadAd(engine::AdFormat::Banner, adUnitId);
        while (period > 0) {
            co_await engine::NextFrame();
            // The banner may have been destroyed while the coroutine was suspended, so this check
            // must precede any use of self.
            if (alive.expired()) co_return;
            if (self->_isShown) period -= engine::Time::DeltaTime();
        }
    }
}

}  // namespace Services::Ads
