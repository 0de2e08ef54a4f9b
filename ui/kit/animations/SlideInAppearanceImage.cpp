/*
 * Looks up the image in Awake, then on enable starts a fade and a slide of the same duration side
 * by side.
 */
#include "ui/kit/animations/SlideInAppearanceImage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace UI::Kit::Animations {

void SlideInAppearanceImage::Setup(engine::Vector2 initialOffset, float duration) {
    _initialOffset = initialOffset;
    _duration = duration;
}

void SlideInAppearanceImage::Awake() {
    _image = GetComponent<engine::Image>();
}

void SlideInAppearanceImage::OnEnable() {
    engine::Image* image = _image.Get();
    if (!image) return;
    image->SetAlpha(0);
    engine::Tweens::Fade(image, 1, _duration);
    engine::RectTransform* rect = image->GetRectTransform();
    // Read before the offset is applied, because the slide has to end here: a rest of x 50 with an
    // offset of 20 starts at 70.
    const engine::Vector2 rest = rect->GetAnchoredPosition();
    rect->SetAnchoredPosition(rest + _initialOffset);
    engine::Tweens::AnchorPos(rect, rest, _duration);
}

}  // namespace UI::Kit::Animations
