/*
 * Play kills the old sequence before OnAnimationSetup restores the start state, so an unfinished
 * run can't overwrite it.
 */
#include "ui/kit/animations/BaseComponentAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace UI::Kit::Animations {

void BaseComponentAnimation::Play() {
    _sequence.Kill();
    OnAnimationSetup();
    _sequence = engine::Tweens::Sequence();
    // Auto-kill is off because PlayBackwards needs the sequence after it has completed.
    _sequence.AppendInterval(delay)
        .Append(GetTween())
        .SetLoops(loops == 0 ? 1 : loops, loopType)
        .SetAutoKill(false);
}

void BaseComponentAnimation::PlayBackwards() {
    _sequence.PlayBackwards();
}

void BaseComponentAnimation::OnDestroy() {
    _sequence.Kill();
    engine::Tweens::Kill(GetTransform());
}

}  // namespace UI::Kit::Animations
