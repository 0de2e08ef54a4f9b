/*
 * Brings one companion's transform and animation in line with the cell and direction it has been
 * given. Callers set those two first and then call MoveToCell, which jumps, slides or, for a
 * looped move, shrinks and regrows. Walk, Idle and Death go through Fire, and _isWalking keeps a
 * repeated Walk or Idle from firing twice.
 */
#include "minigames/snake/SnakeSegment.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/DirectionHelper.h"
#include "minigames/snake/SnakeManager.h"

namespace Game::MiniGames::Snake {

void SnakeSegment::Setup(std::string id, engine::Animator* animator) {
    _id = std::move(id);
    _animator = animator;
}

void SnakeSegment::Inject(engine::Injector& in) { in.TryResolve(_snakeManager); }

// The prefab's own scale is the full size that a looped move and ResetPose return to; it need not
// be 1.
void SnakeSegment::Awake() { _initialScale = GetTransform()->GetLocalScale(); }

void SnakeSegment::Place() {
    engine::Transform* t = GetTransform();
    if (Cell* cell = GetCell()) t->SetPosition(cell->GetTransform()->GetPosition());
    t->SetRotation(engine::Quaternion::Euler(DirectionHelper::ToEuler(_direction)));
}

engine::Task<> SnakeSegment::MoveToCell(bool animated, bool isLooped, float animationTime) {
    if (!animated) {
        Place();
        co_return;
    }
    if (animationTime < 0) animationTime = _snakeManager ? _snakeManager->SnakeParams().iterationTime : 0.5f;
    engine::Tweens::Kill(GetGameObject());
    engine::Transform* t = GetTransform();
    Cell* cell = GetCell();
    if (!cell) co_return;
    if (!isLooped) {
        // Slide and turn are both started before the first await, so they run side by side and
        // awaiting them in turn takes animationTime, not twice that.
        const engine::TweenHandle move =
            engine::Tweens::Move(t, cell->GetTransform()->GetPosition(), animationTime).SetEase(engine::Ease::Linear);
        const engine::TweenHandle turn =
            engine::Tweens::Rotate(t, DirectionHelper::ToEuler(_direction), animationTime).SetEase(engine::Ease::Linear);
        co_await move.AwaitCompletion();
        co_await turn.AwaitCompletion();
        co_return;
    }
    // The callback runs halfway through the move, so it looks the segment up again instead of
    // relying on this.
    engine::Ref<SnakeSegment> self(this);
    const engine::SequenceHandle sequence =
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(t, engine::Vector3{0, 0, 0}, animationTime * 0.5f))
            .AppendCallback([self] {
                if (SnakeSegment* s = self.Get()) s->Place();
            })
            .Append(engine::Tweens::Scale(t, _initialScale, animationTime * 0.5f))
            .SetTarget(t);
    co_await sequence.AwaitCompletion();
}

void SnakeSegment::Fire(const char* trigger) {
    // Counted even without an animator.
    ++_triggersFired;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

void SnakeSegment::Walk() {
    if (_isWalking) return;
    Fire(TRIGGER_WALK);
    _isWalking = true;
}

void SnakeSegment::Idle() {
    if (!_isWalking) return;
    Fire(TRIGGER_IDLE);
    _isWalking = false;
}

// A looped move cut short can leave the segment shrunken, so the scale is restored here. Idle is
// played directly, which adds nothing to the trigger count.
void SnakeSegment::ResetPose() {
    engine::Tweens::Kill(GetGameObject());
    GetTransform()->SetLocalScale(_initialScale);
    _isWalking = false;
    if (engine::Animator* animator = _animator.Get(); animator && animator->GetController()) animator->Play(TRIGGER_IDLE);
}

void SnakeSegment::Death() {
    Fire(TRIGGER_DEATH);
    _isWalking = false;
}

}  // namespace Game::MiniGames::Snake
