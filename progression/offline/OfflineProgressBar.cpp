/*
 * Animates the owned experience and, above it, the owned plus offline experience as shares of one
 * level. ChangeAnimated finishes earlier tweens, starts both fills together and waits for the
 * longer one. If the level is completed, it then restyles the background and starts a second run
 * of the offline fill.
 */
#include "progression/offline/OfflineProgressBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace UI::Root::ScreensNavigator::Screens::OfflineXP {
namespace {

float Share(float value, float max) {
    // The negated comparison also catches a NaN maximum, which would pass a plain "max <= 0" test.
    if (!(max > 0)) return 1;
    const float share = value / max;
    // Clamped because the sum may exceed the level: 110 of 100 gives 1, not 1.1.
    return std::isnan(share) ? 0 : engine::Mathf::Clamp01(share);
}

}  // namespace

void OfflineProgressBar::SetParts(engine::Image* fill, engine::Image* offlineFill, engine::Image* background) {
    _fill = fill;
    _offlineFill = offlineFill;
    _backgroundProgressImage = background;
}

void OfflineProgressBar::OnDisable() {
    _fillTween.Kill();
    _offlineFillTween.Kill();
}

engine::Task<> OfflineProgressBar::ChangeAnimated(float newCurrent, float newOfflineCurrent, float, float max) {
    engine::Ref<OfflineProgressBar> self(this);
    // Earlier tweens jump to their end first, so that two of them do not drive the same image.
    if (_fillTween.IsActive()) _fillTween.Complete();
    if (_offlineFillTween.IsActive()) _offlineFillTween.Complete();
    engine::Image* fill = _fill.Get();
    engine::Image* offline = _offlineFill.Get();
    if (!fill || !offline) co_return;
    _fillTween = engine::Tweens::FillAmount(fill, Share(newCurrent, max), _animationDefaultLength);
    // Runs one second longer than the owned fill, 1.2 against 0.2 by default, so waiting for this
    // one covers both.
    _offlineFillTween = engine::Tweens::FillAmount(offline, Share(newCurrent + newOfflineCurrent, max),
                                                   _animationDefaultLength + 1)
                            .SetEase(_animationEase);
    co_await _offlineFillTween.AwaitCompletion();
    if (!self) co_return;
    if (newCurrent + newOfflineCurrent >= max) {
        engine::Image* background = _backgroundProgressImage.Get();
        // Fetched again because the images may have been destroyed during the wait.
        offline = _offlineFill.Get();
        fill = _fill.Get();
        if (!background || !offline || !fill) co_return;
        background->SetSprite(offline->GetSprite());
        background->SetColor(offline->GetColor());
        offline->SetFillAmount(0);
        fill->GetTransform()->SetAsFirstSibling();
        // Not awaited: the caller goes on while this runs. The handle is kept so that OnDisable or
        // the next call can end it.
        _offlineFillTween = engine::Tweens::FillAmount(offline, 1, _animationDefaultLength).SetEase(_animationEase);
    }
}

}  // namespace UI::Root::ScreensNavigator::Screens::OfflineXP
