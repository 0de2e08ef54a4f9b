/*
 * Keeps the axis, end coordinate and timing given to Setup, which has to run before Start reads
 * them for a single wait-then-tween routine.
 */
#include "ui/kit/animations/AnimatedSpawn.h"

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Kit::Animations {

void AnimatedSpawn::Setup(Direction direction, float endPoint, float duration, int delayMs) {
    _moveDirection = direction;
    _endPoint = endPoint;
    _duration = duration;
    _delay = delayMs;
}

void AnimatedSpawn::Start() {
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        // The delay is in milliseconds, while the tween's duration is in seconds.
        if (_delay > 0) co_await engine::DelayMs(_delay);
        // Made after the wait, and for the chosen axis alone, so the other local coordinates are
        // left as they are.
        engine::TweenHandle move = _moveDirection == Direction::Vertical
                                       ? engine::Tweens::LocalMoveY(GetTransform(), _endPoint, _duration)
                                       : engine::Tweens::LocalMoveX(GetTransform(), _endPoint, _duration);
        co_await move.AwaitCompletion();
    }).Forget();
}

}  // namespace UI::Kit::Animations
