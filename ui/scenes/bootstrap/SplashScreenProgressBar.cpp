/*
 * Turns each progress signal into two tweens of equal length, one on the fill and one on the
 * percent text. A new signal kills the running pair first, so two tweens don't write the same
 * object.
 */
#include "ui/scenes/bootstrap/SplashScreenProgressBar.h"

#include <string>

#include "engine/tween/Tweens.h"

namespace UI::Scenes::Bootstrap {

using ::Services::Bootstrap::AppLoadingProgressSignal;

void SplashScreenProgressBar::SetUp(engine::Image* fillImage, engine::Text* progressText) {
    _fillImage = fillImage;
    _progressText = progressText;
}

void SplashScreenProgressBar::Awake() {
    if (engine::Image* fill = _fillImage.Get()) fill->SetFillAmount(0.1f);
    if (engine::Text* text = _progressText.Get()) text->SetText("10%");
    _signalBus->Subscribe<AppLoadingProgressSignal>(this, &SplashScreenProgressBar::HandleProgress);
    _isSubscribed = true;
}

void SplashScreenProgressBar::OnDestroy() {
    // Without the flag, a bar destroyed before it woke would try to leave a bus it had not joined.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _signalBus->TryUnsubscribe<AppLoadingProgressSignal>(this, &SplashScreenProgressBar::HandleProgress);
}

void SplashScreenProgressBar::HandleProgress(const AppLoadingProgressSignal& signal) {
    // The cast truncates, so 0.999 aims at 99% and not at 100%.
    const int target = static_cast<int>(signal.progress * 100.0f);
    if (engine::Image* fill = _fillImage.Get()) {
        engine::Tweens::Kill(fill);
        engine::Tweens::Property(fill, &engine::Image::GetFillAmount, &engine::Image::SetFillAmount,
                                 signal.progress, kAnimationDuration);
    }
    if (engine::Text* text = _progressText.Get()) {
        // Finds the earlier counter because that tween was given the text as its target.
        engine::Tweens::Kill(text);
        // The counter starts from the last target, not from what the text shows now.
        engine::Ref<SplashScreenProgressBar> self(this);
        engine::Tweens::Virtual(static_cast<float>(_progress), static_cast<float>(target), kAnimationDuration,
                                [self](float value) {
                                    // The tween may outlive the bar, hence the check; adding 0.5
                                    // rounds, so 29.6 shows as 30%.
                                    if (self) self->ShowPercent(static_cast<int>(value + 0.5f));
                                })
            .SetTarget(text);
    }
    _progress = target;
}

void SplashScreenProgressBar::ShowPercent(int percent) {
    if (engine::Text* text = _progressText.Get()) text->SetText(std::to_string(percent) + "%");
}

}  // namespace UI::Scenes::Bootstrap
