/*
 * Turns a click into onPress, either at once or after a rewarded advertisement has been watched to
 * its reward. The services come from Inject or, for a button built later, from SetServices, and
 * must be there before the first press that needs an advertisement. Fading in and out is handed to
 * a FadingButton on the same object.
 */
#include "home/screens/energy/TimeSkipButton.h"

#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "ui/kit/buttons/FadingButton.h"

namespace UI::Scenes::Quorbeline::Screens::Energy::Components {

void TimeSkipButton::Inject(engine::Injector& in) {
    in.TryResolve(_adsMonetizationService);
    in.TryResolve(_analytics);
}

void TimeSkipButton::SetServices(std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads,
                                 std::shared_ptr<::Services::Analytics::IAnalyticsService> analytics) {
    // A null argument keeps the service already held, so a caller can replace just one.
    if (ads) _adsMonetizationService = std::move(ads);
    if (analytics) _analytics = std::move(analytics);
}

void TimeSkipButton::Awake() {
    _fading = GetComponent<UI::Kit::Buttons::FadingButton>();
    if (!_fading.Get()) _fading = GetGameObject()->AddComponent<UI::Kit::Buttons::FadingButton>();
}

void TimeSkipButton::Start() {
    // The listener holds a Ref, not a bare pointer, and checks it before use; the id is kept for
    // OnDestroy to remove it.
    if (engine::Button* button = GetButton())
        _clickId = button->OnClick().Add([self = engine::Ref<TimeSkipButton>(this)] {
            if (TimeSkipButton* b = self.Get()) b->HandlePress().Forget();
        });
}

void TimeSkipButton::OnDestroy() {
    if (engine::Button* button = GetButton(); button && _clickId) button->OnClick().Remove(_clickId);
}

engine::Button* TimeSkipButton::GetButton() const { return GetComponent<engine::Button>(); }

void TimeSkipButton::SetAdsImage(engine::GameObject* adsImage) {
    _adsImage = adsImage;
    // A new badge takes over the current state, so SetAds and SetAdsImage may be called in either
    // order.
    if (adsImage) adsImage->SetActive(IsAdsEnable);
}

void TimeSkipButton::SetAds(bool status) {
    IsAdsEnable = status;
    if (engine::GameObject* badge = _adsImage.Get()) badge->SetActive(status);
}

engine::Task<> TimeSkipButton::HandlePress() {
    if (!IsAdsEnable) {
        _onPress.Invoke();
        co_return;
    }
    // One advertisement at a time: a second press would pay for a second skip.
    if (_adPending) co_return;
    if (!_adsMonetizationService) {
        engine::Log::Warning("time skip: no advertisement service; the skip stays closed");
        co_return;
    }
    engine::Ref<TimeSkipButton> self(this);
    // The copy sends "completed" to the service that got "started", even if SetServices swaps it
    // during the advertisement.
    const auto analytics = _analytics;
    if (analytics) analytics->TrackEvent("energy_timeskip_reward", "started");
    _adPending = true;
    bool rewarded = false;
    try {
        rewarded = co_await _adsMonetizationService->TryShowRewarded(kPlacement);
    } catch (const std::exception& e) {
        // The reward stays false, so a failure ends like a refusal: the pending flag is cleared
        // and the button can be pressed again.
        engine::Log::Error("time skip: the rewarded advertisement failed: {}", e.what());
    }
    // The button may have been destroyed during the wait, and then no member may be touched.
    if (!self) co_return;
    _adPending = false;
    if (!rewarded) co_return;
    if (analytics) analytics->TrackEvent("energy_timeskip_reward", "completed");
    _onPress.Invoke();
}

engine::Task<> TimeSkipButton::Show(float duration) {
    if (UI::Kit::Buttons::FadingButton* fading = _fading.Get()) co_await fading->Show(duration);
}

engine::Task<> TimeSkipButton::Hide(float duration) {
    if (UI::Kit::Buttons::FadingButton* fading = _fading.Get()) co_await fading->Hide(duration);
}

}  // namespace UI::Scenes::Quorbeline::Screens::Energy::Components
