/*
 * Adds the washing screen's services, close button and transition hooks to what SubContextScreen
 * does. Start and OnDestroy pair the button's listener, while the base awaits the two hooks before
 * its scene work.
 */
#include "home/screens/hygiene/WashingScreen.h"

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace UI::Scenes::Quorbeline::Screens::Washing {

void WashingScreen::Inject(engine::Injector& in) {
    // Called explicitly because this Inject replaces the base's; without it the context loader and
    // container used by the base would stay empty.
    SubContextScreen::Inject(in);
    in.Resolve(_analyticsService);
    in.Resolve(_adsMonetizationService);
}

void WashingScreen::Start() {
    if (_closeButton) _closeListener = _closeButton->OnClick().Add([this] { HandleClosePress().Forget(); });
}

void WashingScreen::OnDestroy() {
    if (_closeButton && _closeListener) _closeButton->OnClick().Remove(_closeListener);
    _closeListener = 0;
}

engine::Task<> WashingScreen::BeforeAppear() {
    _analyticsService->TrackEvent("hygiene", "washing_opened");
    co_return;
}

engine::Task<> WashingScreen::BeforeDisappear() {
    co_await _adsMonetizationService->TryShowInterstitial("washingEnd");
}

}  // namespace UI::Scenes::Quorbeline::Screens::Washing
