/*
 * Offers the offline experience in exchange for a rewarded advertisement. The take button leads
 * through HandleTake to Claim, which waits for the advertisement, adds the experience if it was
 * earned and closes the screen; the close button goes straight to Close. Both ways end in
 * ReportClosed, which OnDestroy calls as well, so the closed signal goes out once however the
 * screen ends. Two flags keep a second advertisement or a second closing from starting.
 */
#include "progression/offline/OfflineXPScreen.h"

#include <cmath>
#include <exception>
#include <string>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/startscreens/OfflineXPClosedSignal.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/IOfflineExperienceService.h"
#include "ui/header/HeaderSetup.h"

namespace UI::Root::ScreensNavigator::Screens::OfflineXP {

namespace HeaderNs = Components::Header;

void OfflineXPScreen::SetParts(engine::Button* closeButton, engine::Button* takeExpButton, engine::Text* expAmount) {
    _closeButton = closeButton;
    _takeExpButton = takeExpButton;
    _expAmountToken = expAmount;
}

std::shared_ptr<const HeaderNs::HeaderSetup> OfflineXPScreen::GetHeaderSetup() const {
    return std::make_shared<const HeaderNs::HeaderSetup>(false, true, true, true, false,
                                                         HeaderNs::CoinPanelPosition::Center);
}

void OfflineXPScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    in.TryResolve(_signalBus);
    in.TryResolve(_experienceService);
    in.TryResolve(_offlineExperienceService);
    in.TryResolve(_adsMonetizationService);
    in.TryResolve(_analyticsService);
}

void OfflineXPScreen::Start() {
    if (engine::Button* close = _closeButton.Get()) close->OnClick().Add([this] { Close(); });
    if (engine::Button* take = _takeExpButton.Get()) take->OnClick().Add([this] { HandleTake(); });
    // The shown amount is rounded down, 12.7 reading "+12", while Claim passes on the unrounded
    // value.
    if (engine::Text* amount = _expAmountToken.Get(); amount && _offlineExperienceService)
        amount->SetText("+" + std::to_string(static_cast<long long>(std::floor(_offlineExperienceService->OfflineXP()))));
}

void OfflineXPScreen::OnDestroy() {
    // The click handlers hold a bare pointer to this screen, so they must be gone before it is.
    if (engine::Button* close = _closeButton.Get()) close->OnClick().Clear();
    if (engine::Button* take = _takeExpButton.Get()) take->OnClick().Clear();
    // However the screen went, the start-up sequence behind it goes on.
    ReportClosed();
}

void OfflineXPScreen::ReportClosed() {
    if (_isClosedReported) return;
    // Set before firing, so that a listener that causes the screen to be destroyed does not set
    // off a second signal from OnDestroy.
    _isClosedReported = true;
    if (_signalBus) _signalBus->Fire<::Services::StartScreens::OfflineXPClosedSignal>();
}

void OfflineXPScreen::HandleTake() {
    // One advertisement at a time, and nothing once the screen is on its way out.
    if (_isWatching || _isClosing || !_adsMonetizationService) return;
    // Set before the routine starts, so another click is turned away from here on; Claim resets it
    // when the advertisement ends.
    _isWatching = true;
    engine::Routines::Start(this, [this] { return Claim(); }).Forget();
}

engine::Task<> OfflineXPScreen::Claim() {
    engine::Ref<OfflineXPScreen> self(this);
    // A local copy, so the call does not depend on a member of a screen that may be destroyed
    // during the wait.
    auto ads = _adsMonetizationService;
    bool earned = false;
    try {
        earned = co_await ads->TryShowRewarded(AD_PLACEMENT);
    } catch (const std::exception& e) {
        // A failure counts as not earned and runs on to the code below, which frees the button for
        // another try.
        engine::Log::Error("OfflineXPScreen: the advertisement failed: {}", e.what());
    }
    // Has to come before any member is touched, as the screen may no longer exist.
    if (!self) co_return;
    _isWatching = false;
    // Without a reward the screen stays open, and the player can try again or close it.
    if (!earned || _isClosing) co_return;
    if (_analyticsService) _analyticsService->TrackEvent("offline_xp", "reward_completed");
    if (_experienceService && _offlineExperienceService)
        _experienceService->AddExperience(_offlineExperienceService->OfflineXP());
    Close();
}

void OfflineXPScreen::Close() {
    if (_isClosing) return;
    // Set before Pop, so that a call coming back here while the screen is being removed ends at
    // the check above.
    _isClosing = true;
    // Pops only while this screen is the current one; otherwise Pop would take another screen off
    // the stack.
    if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Pop();
    ReportClosed();
}

}  // namespace UI::Root::ScreensNavigator::Screens::OfflineXP
