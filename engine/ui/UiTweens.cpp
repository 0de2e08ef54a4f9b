/*
 * Builds each shortcut from Property, which gets the target, a way to read the current value, a
 * way to write it, the end value and the duration. Most pass a component's own getter and setter.
 * Counter differs, since a formatted label can't be read back as a number, so it keeps the running
 * integer beside the text.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"

namespace engine::Tweens {

TweenHandle AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Property(rect, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition, end,
                    duration);
}

TweenHandle AnchorPosX(RectTransform* rect, float end, float duration) {
    // The getter returns both axes, so a lambda picks out x, while the write goes through the
    // setter for x alone.
    return Property(
        rect, [](const RectTransform& r) { return r.GetAnchoredPosition().x; },
        &RectTransform::SetAnchoredPositionX, end, duration);
}

TweenHandle AnchorPosY(RectTransform* rect, float end, float duration) {
    return Property(
        rect, [](const RectTransform& r) { return r.GetAnchoredPosition().y; },
        &RectTransform::SetAnchoredPositionY, end, duration);
}

TweenHandle SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return Property(rect, &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

TweenHandle Fade(CanvasGroup* group, float end, float duration) {
    return Property(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, end, duration);
}

TweenHandle Fade(Graphic* graphic, float end, float duration) {
    return Property(graphic, &Graphic::GetAlpha, &Graphic::SetAlpha, end, duration);
}

TweenHandle GraphicColor(Graphic* graphic, Color end, float duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

TweenHandle FillAmount(Image* image, float end, float duration) {
    return Property(image, &Image::GetFillAmount, &Image::SetFillAmount, end, duration);
}

TweenHandle VerticalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    return Property(scroll, &ScrollRect::GetVerticalNormalizedPosition,
                    &ScrollRect::SetVerticalNormalizedPosition, end, duration);
}

TweenHandle HorizontalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    return Property(scroll, &ScrollRect::GetHorizontalNormalizedPosition,
                    &ScrollRect::SetHorizontalNormalizedPosition, end, duration);
}

TweenHandle Counter(Text* text, int from, int to, float duration, bool thousands, std::string suffix) {
    // Captures by value because the setter below keeps a copy that outlives this call. With
    // thousands and suffix "%", 2500 shows as "2,500%".
    auto show = [thousands, suffix](Text& t, int v) {
        t.SetText((thousands ? TextFormat::Thousands(v) : std::to_string(v)) + suffix);
    };
    // Puts the start value on screen without waiting for the first step. A null text skips this
    // and still reaches Property below, which handles the error.
    if (text) show(*text, from);
    // The counter's value lives in the tween; the text only shows it.
    auto value = std::make_shared<int>(from);
    // Getter and setter share one integer through the shared pointer, so each read returns the
    // last value written, whatever the label says.
    return Property(
        text, [value](const Text&) { return *value; },
        [value, show](Text& t, int v) {
            *value = v;
            show(t, v);
        },
        to, duration);
}

}  // namespace engine::Tweens
