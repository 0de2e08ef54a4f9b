/*
 * Carries what the advert kinds have in common: reporting, the hop to the main thread and spacing
 * out load retries. A subclass supplies Format(), and the engine format, the event filter and the
 * reported name follow from it. Delayed loads and subscribed handlers hold a weak pointer to
 * _alive, so they do nothing once the object is gone.
 */
#include "ads/adapter/BaseMediationAd.h"

#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/async/Delay.h"
#include "engine/async/MainThread.h"

namespace Services::Ads {

std::string_view BaseMediationAd::FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    return "Banner";
}

// One failure waits 1 s, three wait 9 s and seven wait 49 s; the eighth would be 64 s and is
// capped at 60.
int BaseMediationAd::LoadBackoffSeconds(int failures) {
    if (failures <= 0) return 0;
    // Compared before squaring, so a long run of failures cannot overflow.
    if (failures >= 8) return MAX_LOAD_BACKOFF_SECONDS;
    return failures * failures;
}

BaseMediationAd::BaseMediationAd(std::shared_ptr<engine::IAdMediation> mediation,
                                 std::shared_ptr<Analytics::IAnalyticsService> analyticsService)
    : _mediation(std::move(mediation)), _analyticsService(std::move(analyticsService)) {}

// The removers refer to events inside the mediation. They run in the destructor's body, while the
// _mediation member still holds it.
BaseMediationAd::~BaseMediationAd() {
    for (auto& unsubscribe : _unsubscribers) unsubscribe();
}

// Relies on the pure virtual Format(), so it must not be called while the base class is being
// constructed or destroyed.
engine::AdFormat BaseMediationAd::EngineFormat() const {
    switch (Format()) {
        case AdFormat::Banner:
            return engine::AdFormat::Banner;
        case AdFormat::Interstitial:
            return engine::AdFormat::Interstitial;
        case AdFormat::Rewarded:
            return engine::AdFormat::Rewarded;
    }
    return engine::AdFormat::Banner;
}

bool BaseMediationAd::IsMine(const engine::AdInfo& info) const {
    return info.format == EngineFormat();
}

void BaseMediationAd::TrackEvent(const std::string& action, nlohmann::ordered_json parameters) {
    if (_analyticsService) _analyticsService->TrackEvent(EVENTS_CATEGORY, action, std::move(parameters));
}

void BaseMediationAd::TrackAdImpression(const std::string& adUnitId, const engine::AdInfo& adInfo) {
    if (!_analyticsService) return;
    const nlohmann::ordered_json parameters{{"ad_platform", AD_PLATFORM},
                                            {"ad_source", adInfo.networkName},
                                            {"ad_unit_name", adUnitId},
                                            {"ad_format", FormatName(Format())},
                                            {"currency", "USD"},
                                            {"value", adInfo.revenue}};
    // Reported twice: the standard ad-revenue event and the studio's own copy of it.
    _analyticsService->TrackEvent("ad", "impression", parameters);
    _analyticsService->TrackEvent("custom_ad", "impression", parameters);
}

// On the main thread the action has finished by the time this returns; from another thread it is
// queued and runs later.
void BaseMediationAd::DispatchAtMainThread(std::function<void()> action) {
    if (engine::MainThread::IsCurrent())
        action();
    else
        engine::MainThread::Post(std::move(action));
}

void BaseMediationAd::LoadAfterBackoff(int failures, std::function<void()> load) {
    const int seconds = LoadBackoffSeconds(failures);
    // With no failures the load runs inside this call, not on a later frame.
    if (seconds <= 0) {
        load();
        return;
    }
    WaitThenRun(_alive, seconds, std::move(load)).Forget();
}

// Static and given everything by value, so the coroutine owns what it needs while the advert
// object may be destroyed during the wait.
engine::Task<> BaseMediationAd::WaitThenRun(std::weak_ptr<bool> alive, int seconds, std::function<void()> load) {
    co_await engine::Delay(static_cast<float>(seconds), engine::DelayType::Realtime);
    if (!alive.expired()) load();
}

}  // namespace Services::Ads
