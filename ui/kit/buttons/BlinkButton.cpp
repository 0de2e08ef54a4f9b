/*
 * Builds up to two endless sequences in Awake, holds them paused and sets them going in Start. The
 * image and settings have to be given before Awake, which reads them once; later changes don't
 * reach sequences already built.
 */
#include "ui/kit/buttons/BlinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace UI::Kit::Buttons {

void BlinkButton::SetBlink(engine::RawImage* blink) {
    _blink = blink;
}

void BlinkButton::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
    if (engine::RawImage* blink = _blink.Get()) {
        // The callback holds a Ref and checks it at each step, so it does nothing once the image
        // is gone.
        engine::Ref<engine::RawImage> ref(blink);
        auto moveGlint = [ref](float x) {
            if (engine::RawImage* image = ref.Get()) {
                engine::Rect uv = image->GetUVRect();
                uv.x = x;
                image->SetUVRect(uv);
            }
        };
        _blinkTween = engine::Tweens::Sequence();
        // With direction 1 the offset runs from 0.1 to 1.1, and with -1 from 0.1 to -0.9; the
        // timeout then separates the sweeps.
        _blinkTween
            .Append(engine::Tweens::Virtual(0.1f, static_cast<float>(_settings.direction) + 0.1f,
                                            _settings.blinkDuration, moveGlint))
            .AppendInterval(_settings.timeout)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetTarget(blink);
        _blinkTween.Pause();
    }
    if (_settings.animateScale) {
        engine::Transform* t = GetTransform();
        _scaleTween = engine::Tweens::Sequence();
        // Half the duration up, half down: by default 0.5 s to 1.1 and 0.5 s back to 1.
        _scaleTween.Append(engine::Tweens::Scale(t, _settings.scaleValue, _settings.scaleDuration * 0.5f))
            .Append(engine::Tweens::Scale(t, 1.0f, _settings.scaleDuration * 0.5f))
            .AppendInterval(_settings.scalePostTimeout)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetTarget(t);
        _scaleTween.Pause();
    }
}

void BlinkButton::Start() {
    _blinkTween.Play();
    _scaleTween.Play();
}

void BlinkButton::OnDestroy() {
    _blinkTween.Kill();
    _scaleTween.Kill();
}

}  // namespace UI::Kit::Buttons
