#pragma once
// Tween shortcuts for UI objects. Each makes the object the tween's target (it dies with the object,
// and Tweens::Kill(object) stops it); a null object is an error that returns an empty handle.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace engine::Tweens {

TweenHandle AnchorPos(RectTransform* rect, Vector2 end, float duration);
TweenHandle AnchorPosX(RectTransform* rect, float end, float duration);
TweenHandle AnchorPosY(RectTransform* rect, float end, float duration);
TweenHandle SizeDelta(RectTransform* rect, Vector2 end, float duration);
TweenHandle Fade(CanvasGroup* group, float end, float duration);
// The colour's alpha.
TweenHandle Fade(Graphic* graphic, float end, float duration);
TweenHandle GraphicColor(Graphic* graphic, Color end, float duration);
TweenHandle FillAmount(Image* image, float end, float duration);
TweenHandle VerticalNormalizedPos(ScrollRect* scroll, float end, float duration);
TweenHandle HorizontalNormalizedPos(ScrollRect* scroll, float end, float duration);
// Counts from `from` to `to` in the text, rounding each step; with thousands separators if asked,
// followed by the suffix ("%").
TweenHandle Counter(Text* text, int from, int to, float duration, bool thousands = false,
                    std::string suffix = "");

}  // namespace engine::Tweens
