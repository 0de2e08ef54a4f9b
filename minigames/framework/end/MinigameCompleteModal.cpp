/*
 * Runs the continue offer as a race between a countdown, the close button and a rewarded video.
 * The countdown ends in the same handler as the close button, so both obey the same checks.
 * _isAnswered is set just before an event is raised and blocks later outcomes, while _isWatchingAd
 * holds closing back until the video's result is known.
 */
#include "minigames/framework/end/MinigameCompleteModal.h"

#include <cmath>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::MiniGames::End {

void MinigameCompleteModal::Inject(engine::Injector& in) {
    in.Resolve(_adsService);
    in.Resolve(_remoteConfigService);
}

void MinigameCompleteModal::Awake() {
    if (engine::Button* watch = _watchAdButton.Get())
        _watchListener = watch->OnClick().Add([this] { HandleAdButtonClick(); });
    const double seconds = _remoteConfigService->GetValue(RC_CONTINUE_SECONDS).DoubleValue();
    // NaN, infinity and negative values keep the default of 5 s; 0 is accepted.
    if (std::isfinite(seconds) && seconds >= 0) {
        _minigameContinueSeconds = static_cast<float>(seconds);
    } else {
        engine::Log::Warning("\"{}\" is {}; the continue offer counts down 5 s", RC_CONTINUE_SECONDS, seconds);
    }
}

void MinigameCompleteModal::OnAppear(std::function<void()> onComplete) {
    DefaultModal::OnAppear(std::move(onComplete));
    StartCountdown();
}

void MinigameCompleteModal::StartCountdown() {
    // Appearing again neither restarts a ring that is still active nor starts one after an answer.
    if (_countdown.IsActive() || _isAnswered) return;
    engine::Image* fill = _countdownFill.Get();
    if (!fill) return;
    _countdown = engine::Tweens::FillAmount(fill, 0, _minigameContinueSeconds)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(this)
                     .OnComplete([this] { HandleCloseButtonClick(); });
}

void MinigameCompleteModal::OnDestroy() {
    if (engine::Button* watch = _watchAdButton.Get()) watch->OnClick().Remove(_watchListener);
    // The tween's completion callback captures this, so it must not outlive the modal.
    _countdown.Kill();
}

void MinigameCompleteModal::HandleCloseButtonClick() {
    // The video decides while it plays: a reward after the close would continue a game already ended.
    if (_isAnswered || _isWatchingAd) return;
    // A refused close leaves the state untouched, so a later attempt can still answer.
    if (!Close()) return;
    _isAnswered = true;
    _countdown.Kill();
    _onClose.Invoke();
}

void MinigameCompleteModal::HandleAdButtonClick() {
    if (_isAnswered || _isWatchingAd || IsClosing()) return;
    _isWatchingAd = true;
    // Were the ring to run out during the video, its close would be ignored and nothing would
    // remain to resume after an unrewarded one.
    _countdown.Pause();
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        const bool rewarded = co_await _adsService->TryShowRewarded(AD_PLACEMENT);
        _isWatchingAd = false;
        if (_isAnswered) co_return;
        if (!rewarded) {
            _countdown.Play();
            co_return;
        }
        _countdown.Kill();
        if (!Close()) co_return;
        _isAnswered = true;
        _onContinue.Invoke();
    }).Forget();
}

}  // namespace Game::MiniGames::End
