/*
 * Reports the opening of the screen, asks for an interstitial as it leaves, and keeps the close
 * button tied to HandleClosePress from Start to OnDestroy.
 */
#include "home/screens/hygiene/CleaningScreen.h"

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace UI::Scenes::Quorbeline::Screens::Cleaning {

void CleaningScreen::Inject(engine::Injector& in) {
    SubContextScreen::Inject(in);
    // The hooks below use both services without a null check, so injection must come first.
    in.Resolve(_analyticsService);
    in.Resolve(_adsMonetizationService);
}

void CleaningScreen::Start() {
    if (_closeButton) _closeListener = _closeButton->OnClick().Add([this] { HandleClosePress().Forget(); });
}

void CleaningScreen::OnDestroy() {
    // The listener captures this and must not outlive the screen.
    if (_closeButton && _closeListener) _closeButton->OnClick().Remove(_closeListener);
    _closeListener = 0;
}

engine::Task<> CleaningScreen::BeforeAppear() {
    _analyticsService->TrackEvent("hygiene", "cleaning_opened");
    co_return;
}

engine::Task<> CleaningScreen::BeforeDisappear() {
    co_await _adsMonetizationService->TryShowInterstitial("cleaningEnd");
}

}  // namespace UI::Scenes::Quorbeline::Screens::Cleaning
