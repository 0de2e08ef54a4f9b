/*
 * Plays one bubble sequence at a time on a canvas group set through Configure. Showing and hiding
 * both kill the running sequence first, then store their own as the current one and wait for it.
 * When a show completes, its callback puts the idle sequence in that same place, so a later show,
 * hide or destroy stops it as well.
 */
#include "home/bubbles/BubbleAnimationHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {

void BubbleAnimationHandler::Configure(float appearDuration, float disappearDuration,
                                       engine::CanvasGroup* animatedBubbleBase) {
    _appearDuration = appearDuration;
    _disappearDuration = disappearDuration;
    _animatedBubbleBase = animatedBubbleBase;
}

void BubbleAnimationHandler::Kill() {
    _currentSequence.Kill();
    _isIdling = false;
}

engine::Task<> BubbleAnimationHandler::AnimateShow() {
    Kill();
    // Without a group both animations end at once, after the old sequence has been killed.
    engine::CanvasGroup* group = _animatedBubbleBase.Get();
    if (!group) co_return;
    engine::Transform* t = group->GetTransform();
    // Invisible and at nothing from now, not from the first tween step.
    group->SetAlpha(0);
    t->SetLocalScale({0, 0, 1});
    engine::SequenceHandle appear = engine::Tweens::Sequence();
    appear.Append(engine::Tweens::Fade(group, 1, _appearDuration).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(t, kAppearScale, _appearDuration).SetEase(engine::Ease::OutBack))
        .SetTarget(t);
    // The callback may run after this component is gone, so it holds a reference that it can test.
    engine::Ref<BubbleAnimationHandler> self(this);
    appear.OnComplete([self, t] {
        BubbleAnimationHandler* handler = self.Get();
        if (!handler) return;
        // Starts from the 1.05 the pop ended on and swings between that and 0.95: 100 loops of
        // 0.55 s, about 55 s.
        handler->_currentSequence = engine::Tweens::Sequence();
        handler->_currentSequence
            .Append(engine::Tweens::Scale(t, kIdleScale, kIdleDuration).SetEase(engine::Ease::InOutSine))
            .SetLoops(kIdleLoops, engine::LoopType::Yoyo)
            .SetTarget(t);
        handler->_isIdling = true;
    });
    // Stored before the wait, so that Kill can reach the pop while it is running.
    _currentSequence = appear;
    co_await appear.AwaitCompletion();
}

engine::Task<> BubbleAnimationHandler::AnimateHide() {
    Kill();
    engine::CanvasGroup* group = _animatedBubbleBase.Get();
    if (!group) co_return;
    engine::Transform* t = group->GetTransform();
    engine::SequenceHandle hide = engine::Tweens::Sequence();
    // Only the scale is animated; the alpha stays as it was until the next show resets it.
    hide.Append(engine::Tweens::Scale(t, 0, _disappearDuration).SetEase(engine::Ease::InBack)).SetTarget(t);
    _currentSequence = hide;
    co_await hide.AwaitCompletion();
}

void BubbleAnimationHandler::OnDestroy() {
    Kill();
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
