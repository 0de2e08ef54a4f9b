/*
 * Each way out of the modal passes through `Close()`, and its event is raised just when that call
 * returns true. A tap on the watch button starts a routine that waits on the ads service, and
 * `_isWatchingAd` covers the whole wait.
 */
#include "ui/modals/NotEnoughEnergyModal.h"

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Routines.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace UI::Modals {

void NotEnoughEnergyModal::Inject(engine::Injector& in) {
    in.Resolve(_adsService);
    in.TryResolve(_analyticsService);
}

void NotEnoughEnergyModal::Awake() {
    // The listener's id is kept so that `OnDestroy` can remove exactly this one.
    if (engine::Button* watch = _watchAdsButton.Get())
        _watchListener = watch->OnClick().Add([this] { HandleAdsButtonClick(); });
    if (_analyticsService) _analyticsService->TrackEvent("no_energy_modal", "shown");
}

void NotEnoughEnergyModal::OnDestroy() {
    if (engine::Button* watch = _watchAdsButton.Get()) watch->OnClick().Remove(_watchListener);
}

void NotEnoughEnergyModal::HandleCloseButtonClick() {
    if (Close()) _onClose.Invoke();
}

void NotEnoughEnergyModal::HandleAdsButtonClick() {
    if (_isWatchingAd || IsClosing()) return;
    _isWatchingAd = true;
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        const bool rewarded = co_await _adsService->TryShowRewarded(AD_PLACEMENT);
        // Cleared before the result is looked at, so after an unrewarded advertisement the button
        // takes the next tap.
        _isWatchingAd = false;
        // Closed during the advertisement: the player already left, so nothing carries on.
        if (rewarded && Close()) _onContinue.Invoke();
    }).Forget();
}

}  // namespace UI::Modals
