/*
 * Scrolls a raw image by moving its texture rectangle. Start sets the rectangle's size once, while
 * Update shifts its position; both read the current rectangle and write it back, so that neither
 * undoes the other's part.
 */
#include "ui/kit/animations/PatternOffsetAnimation.h"

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Rect.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace UI::Kit::Animations {

void PatternOffsetAnimation::Setup(engine::RawImage* pattern, engine::Vector2 direction, float speed,
                                   float patternSize) {
    _patternRawImage = pattern;
    _offsetDirection = direction;
    _offsetSpeed = speed;
    _patternSize = patternSize;
}

void PatternOffsetAnimation::Start() {
    // The image has its laid-out size only once the first frame has ended.
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        co_await engine::WaitForEndOfFrame();
        engine::RawImage* image = _patternRawImage.Get();
        if (!image) co_return;
        const engine::Vector2 size = image->GetRectTransform()->GetRect().Size();
        // Guards the division below; without a width the rectangle keeps its size.
        if (size.x <= 0) co_return;
        engine::Rect uv = image->GetUVRect();
        uv.width = _patternSize;
        // A 200 by 100 image with pattern size 4 gets a width of 4 and a height of 2.
        uv.height = size.y / size.x * _patternSize;
        image->SetUVRect(uv);
    }).Forget();
}

void PatternOffsetAnimation::Update() {
    engine::RawImage* image = _patternRawImage.Get();
    if (!image) return;
    engine::Rect uv = image->GetUVRect();
    const float dt = engine::Time::DeltaTime();
    // The direction is not normalised: {1, 1} moves at full speed along both axes.
    uv.x += _offsetSpeed * _offsetDirection.x * dt;
    uv.y += _offsetSpeed * _offsetDirection.y * dt;
    image->SetUVRect(uv);
}

}  // namespace UI::Kit::Animations
