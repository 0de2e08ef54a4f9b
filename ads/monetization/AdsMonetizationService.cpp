/*
 * Decides whether an advert may be shown at a placement, passes the request to the ads service and
 * reports what was shown. Bootstrap reads the rules from the remote config, and the game's
 * bootstrapped signal starts the clock that can open the tutorial gate. An interstitial with a
 * placement tries a promotion first, then passes the placement, gate and busy checks, and may be
 * announced by a countdown that pays coins. The methods are coroutines that can outlive the
 * service, so after an await they check a weak flag before touching its fields.
 */
#include "ads/monetization/AdsMonetizationService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <exception>

#include <nlohmann/json.hpp>

#include "ads/monetization/InterShownSignal.h"
#include "ads/monetization/PreInterAlert.h"
#include "ads/service/BusyScope.h"
#include "contracts/ads/service/IAdsService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepNames.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "pet/currency/ICurrencyService.h"

namespace Game::Services::AdsMonetization {
namespace {

using ::Services::Tutorial::TutorialStep;
using ::Services::Tutorial::TutorialStepNames;

// Accepts an int with optional spaces around it and an optional plus sign: " +7 " gives 7. Text
// such as "12a", or a number too large for int such as 3000000000, gives nothing.
std::optional<int> ParseWholeNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing the end pointer rejects trailing characters, since from_chars would stop after the
    // 12 in "12a" and report success.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Only the ads service is required, and it is used without checks. The others may be null, so code
// that calls one must test it first; without a bound clock the app's current one is used.
void AdsMonetizationService::Inject(engine::Injector& in) {
    in.Resolve(_adsService);
    in.TryResolve(_signalBus);
    in.TryResolve(_tutorialService);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_analyticsService);
    in.TryResolve(_currencyService);
    in.TryResolveId(_alertsNavigator, Navigation::NavigatorsIds::RootAlerts);
    in.TryResolve(_crossPromoPresenter);
    if (!in.TryResolve(_clock)) _clock = engine::App::CurrentClock();
    if (_signalBus) {
        _signalBus->Subscribe<Game::Services::Bootstrap::GameBootstrappedSignal>(
            this, &AdsMonetizationService::HandleGameBootstrapped);
        _isSubscribed = true;
    }
}

void AdsMonetizationService::Dispose() {
    // The flag makes a second call harmless and also guards the bus pointer, which may be null if
    // nothing was subscribed.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _signalBus->TryUnsubscribe<Game::Services::Bootstrap::GameBootstrappedSignal>(
        this, &AdsMonetizationService::HandleGameBootstrapped);
}

void AdsMonetizationService::HandleGameBootstrapped() {
    // Until this runs the start time is empty and waiting cannot open the tutorial gate. A
    // repeated signal restarts the count.
    _gameStartTime = _clock->MonotonicSeconds();
}

// The value is a string holding a JSON array of strings. One element of another type, as in
// ["menu", 3], discards the whole list. Errors are caught here so that one bad list does not stop
// Bootstrap from reading the remaining rules. Callers must make sure the remote config exists.
std::vector<std::string> AdsMonetizationService::ReadPlacements(const char* key) const {
    try {
        return nlohmann::json::parse(_remoteConfigService->GetValue(key).StringValue()).get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        engine::Log::Error("AdsMonetizationService: \"{}\" is not a list of placements: {}", key, e.what());
        return {};
    }
}

void AdsMonetizationService::Bootstrap() {
    // Emptied first, so that a repeated Bootstrap does not leave the lists of the previous one in
    // force.
    _cappedPlacements.clear();
    _rewardForInterRestrictedPlacements.clear();
    _rewardForInterEnabled = false;
    if (_remoteConfigService) {
        try {
            _rewardForInterEnabled = _remoteConfigService->GetValue("rewardForInterEnabled").BoolValue();
            if (_rewardForInterEnabled) {
                // Clamping while the value is still 64 bits wide makes the cast to int lossless:
                // -5 becomes 0, and anything above 1073741824 becomes that number.
                _rewardForInterCoinsReward = static_cast<int>(std::clamp<std::int64_t>(
                    _remoteConfigService->GetValue("rewardForInterCoinsReward").LongValue(), 0, 1 << 30));
                _rewardForInterRestrictedPlacements = ReadPlacements("rewardForInterRestrictedPlacements");
            }
            _cappedPlacements = ReadPlacements(RESTRICTED_PLACEMENTS_KEY);
            ReadTutorialGate();
            _forceIntersActivationDuringTutorial =
                static_cast<float>(_remoteConfigService->GetValue("forceIntersActivationDuringTutorial").DoubleValue());
        } catch (const std::exception& e) {
            engine::Log::Error("AdsMonetizationService: the placement rules could not be read: {}", e.what());
        }
    }
    // Outside the config block, so the banner is requested even with no remote config or with
    // rules that failed to read.
    ShowBanner();
}

// The value is tried as a step name first and as a number second, so "12" works as well as a name.
// Text that is neither leaves no gate, and interstitials are then not held back by the tutorial.
void AdsMonetizationService::ReadTutorialGate() {
    const std::string text = _remoteConfigService->GetValue("interActivationTutorialStep").StringValue();
    _interActivationTutorialStepExist = false;
    if (const auto step = TutorialStepNames::FromName(text)) {
        _interActivationTutorialStepExist = true;
        _interActivationTutorialStep = *step;
    } else if (const auto number = ParseWholeNumber(text)) {
        // Any number names a step; one outside the table is simply never completed.
        _interActivationTutorialStepExist = true;
        _interActivationTutorialStep = static_cast<TutorialStep>(*number);
    } else {
        engine::Log::Warning("AdsMonetizationService: \"interActivationTutorialStep\" names no step; no tutorial gate");
    }
}

// Either the step is completed or enough time has passed since the game started. The comparison is
// strict: with a start at 10 s and a limit of 120 s, the gate is still closed at 130 s and opens
// just after.
bool AdsMonetizationService::IsTutorialGateOpen() const {
    if (!_interActivationTutorialStepExist) return true;
    // A number outside the table is not put to the tutorial service, so for such a step the
    // elapsed time is the sole way through.
    const bool inTable = !TutorialStepNames::NameOf(_interActivationTutorialStep).empty();
    if (inTable && _tutorialService && _tutorialService->IsStepCompleted(_interActivationTutorialStep)) return true;
    return _gameStartTime &&
           _clock->MonotonicSeconds() - *_gameStartTime > static_cast<double>(_forceIntersActivationDuringTutorial);
}

bool AdsMonetizationService::IsAdsEnabled() const {
    return _adsService->IsAdsEnabled();
}

bool AdsMonetizationService::IsBannerActive() const {
    return _adsService->IsBannerActive();
}

void AdsMonetizationService::SetAdsEnabled(bool isEnabled) {
    _adsService->SetAdsEnabled(isEnabled);
}

void AdsMonetizationService::HideBanner() {
    _adsService->HideBanner();
}

void AdsMonetizationService::ShowBanner() {
    _adsService->ShowBanner();
}

// The list holds the placements where adverts are refused, so an empty list makes every placement
// available. Names must match exactly.
bool AdsMonetizationService::IsPlacementAvailable(const std::string& placement) const {
    return std::find(_cappedPlacements.begin(), _cappedPlacements.end(), placement) == _cappedPlacements.end();
}

// A promotion shown in place of the advert returns true at once. It bypasses the placement and
// tutorial rules and is neither counted nor reported here.
engine::Task<bool> AdsMonetizationService::TryShowInterstitial(std::string placement) {
    const std::weak_ptr<bool> alive = _alive;
    if (co_await TryShowPromoInsteadInter(_crossPromoPresenter, placement)) co_return true;
    // The lifetime test must come first, because the service may have been destroyed during the
    // await and IsPlacementAvailable reads its fields.
    if (alive.expired() || !IsPlacementAvailable(placement)) co_return false;
    if (!IsTutorialGateOpen()) co_return false;
    if (_interstitialRunning) co_return false;
    bool shown = false;
    {
        ::Services::Ads::BusyScope running(_interstitialRunning, alive);
        shown = _rewardForInterEnabled ? co_await TryShowInterstitialWithReward(placement)
                                       : co_await ShowPlainInterstitial(placement);
    }
    if (!shown || alive.expired()) co_return false;
    if (_analyticsService)
        _analyticsService->TrackEvent("inter_with_placement", "shown", nlohmann::ordered_json{{"placement", placement}});
    co_return true;
}

// Goes straight to the advert: no promotion, placement, tutorial or busy check and no coins. A
// shown advert is still counted.
engine::Task<bool> AdsMonetizationService::TryShowInterstitial() {
    co_return co_await ShowPlainInterstitial({});
}

// Both interstitial paths end here, so this is the one place that counts shown adverts. The signal
// carries the count after the increment. If the service is gone by then the result is still
// returned, but nothing is counted or fired.
engine::Task<bool> AdsMonetizationService::ShowPlainInterstitial(std::string placement) {
    const std::weak_ptr<bool> alive = _alive;
    const bool shown = co_await _adsService->TryShowInterstitial(std::move(placement));
    if (shown && !alive.expired()) {
        ++_intersShownCount;
        if (_signalBus) _signalBus->Fire(InterShownSignal{_intersShownCount});
    }
    co_return shown;
}

engine::Task<bool> AdsMonetizationService::TryShowInterstitialWithReward(std::string placement) {
    const bool plain = std::find(_rewardForInterRestrictedPlacements.begin(), _rewardForInterRestrictedPlacements.end(),
                                 placement) != _rewardForInterRestrictedPlacements.end();
    // Without an advert ready there must be no countdown promising one, so readiness is tested
    // before the alert is queued. Restricted placements and a missing navigator take the same
    // plain path.
    if (!_adsService->IsInterstitialCanBePresented() || plain || !_alertsNavigator)
        co_return co_await ShowPlainInterstitial(placement);
    const std::weak_ptr<bool> alive = _alive;
    // Declared outside the try block because C++ does not allow co_await in a catch handler; the
    // fallback is awaited after it instead.
    PreInterAlert* alert = nullptr;
    try {
        alert = _alertsNavigator->Enqueue<PreInterAlert>();
    } catch (const std::exception& e) {
        engine::Log::Error("AdsMonetizationService: the countdown alert could not be shown: {}", e.what());
    }
    // Without its countdown the advert comes unannounced and pays nothing.
    if (!alert) co_return co_await ShowPlainInterstitial(placement);
    // Held in a local so that the wait does not depend on the alert object, which may close in the
    // meantime.
    const engine::SharedTask<> countdown = alert->CountdownAwaiter();
    co_await countdown;
    if (alive.expired()) co_return false;
    const bool shown = co_await ShowPlainInterstitial(placement);
    // The coins depend on the advert and not on the countdown: if the advert fails after the
    // alert, nothing is paid.
    if (shown && !alive.expired() && _currencyService) {
        // Converted before dividing, so an odd width keeps its half: 1081 gives 540.5.
        const engine::Vector2 centre{static_cast<float>(engine::Screen::Width()) / 2,
                                     static_cast<float>(engine::Screen::Height()) / 2};
        _currencyService->AddAnimated(_rewardForInterCoinsReward, centre);
    }
    co_return shown;
}

// Rewarded adverts obey the placement list but not the tutorial gate or the busy flag. The result
// is returned even if the service was destroyed meanwhile; only the analytics event is dropped.
engine::Task<bool> AdsMonetizationService::TryShowRewarded(std::string placement) {
    if (!IsPlacementAvailable(placement)) co_return false;
    const std::weak_ptr<bool> alive = _alive;
    const bool rewarded = co_await _adsService->TryShowRewardedAt(placement);
    if (rewarded && !alive.expired() && _analyticsService)
        _analyticsService->TrackEvent("reward_with_placement", "shown", nlohmann::ordered_json{{"placement", placement}});
    co_return rewarded;
}

// With no placement there is nothing to check against the list and no event to report.
engine::Task<bool> AdsMonetizationService::TryShowRewarded() {
    co_return co_await _adsService->TryShowRewarded();
}

}  // namespace Game::Services::AdsMonetization
