/*
 * Moves a panel with tweens: one carries the anchored position and is awaited, while others
 * stretch the scale beside it. All three public moves end in the overload that takes a duration,
 * which first stops the move in progress. Awake must run before them, as it records the rectangle
 * and the place to return to.
 */
#include "ui/header/coins/AnimatedMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {

void AnimatedMover::Awake() {
    _rect = engine::RectTransform::Ensure(GetGameObject());
    _initialAnchoredPosition = _rect.Get()->GetAnchoredPosition();
}

engine::Task<> AnimatedMover::MoveAnimated(engine::Vector2 targetAnchorPosition) {
    return MoveAnimated(targetAnchorPosition, _animationDuration);
}

engine::Task<> AnimatedMover::ReturnToInitialPosition() {
    return MoveAnimated(_initialAnchoredPosition);
}

engine::Task<> AnimatedMover::MoveAnimated(engine::Vector2 targetAnchorPosition, float animationDuration) {
    engine::RectTransform* rect = _rect.Get();
    // Without a rectangle the task ends at once and nothing moves.
    if (!rect) co_return;
    engine::Transform* transform = GetTransform();
    // Position tweens run on the rectangle and scale tweens on the transform, so both targets have
    // to be cleared.
    engine::Tweens::Kill(rect);
    engine::Tweens::Kill(transform);
    const engine::Vector2 delta = targetAnchorPosition - rect->GetAnchoredPosition();
    // A move by (60, -200) stretches y; equal distances stretch x.
    const bool vertical = std::abs(delta.y) > std::abs(delta.x);
    const float half = animationDuration / 2;
    auto stretch = [&](float to, float duration) {
        return vertical ? engine::Tweens::ScaleY(transform, to, duration)
                        : engine::Tweens::ScaleX(transform, to, duration);
    };
    // At 0.4 s the scale reaches 1.3 after 0.2 s, and the second tween waits out that half before
    // bringing it back to 1.
    stretch(kStretch, half).SetEase(engine::Ease::InCubic);
    stretch(1, half).SetEase(engine::Ease::OutCubic).SetDelay(half);
    // A move stopped mid-stretch along the other axis would leave the panel stretched for good.
    if (const engine::Vector3 scale = transform->GetLocalScale(); (vertical ? scale.x : scale.y) != 1)
        (vertical ? engine::Tweens::ScaleX(transform, 1, half) : engine::Tweens::ScaleY(transform, 1, half))
            .SetEase(engine::Ease::OutCubic);
    engine::TweenHandle move =
        engine::Tweens::AnchorPos(rect, targetAnchorPosition, animationDuration).SetEase(engine::Ease::InOutCubic);
    co_await move.AwaitCompletion();
}

}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
