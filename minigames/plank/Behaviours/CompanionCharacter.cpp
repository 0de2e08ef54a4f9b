/*
 * Walks a companion along a single tween sequence, made up front from the queued corners and a
 * last leg to the target. Corners leave the queue when the route is built, not when they are
 * reached, so a later Move finds only those added since or left over.
 */
#include "minigames/plank/Behaviours/CompanionCharacter.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Game::MiniGames::Plank::Behaviours {

void CompanionCharacter::Setup(std::int32_t typeId, float speed, engine::Animator* animator) {
    id = typeId;
    // Move divides by the speed, so zero or less falls back to 10.
    _speed = speed > 0 ? speed : 10;
    _animator = animator;
}

void CompanionCharacter::OnSetup() { GetGameObject()->SetActive(false); }

void CompanionCharacter::Trigger(const char* name) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

engine::Task<> CompanionCharacter::Move(engine::Vector3 target) {
    Trigger(TRIGGER_WALK);
    // The former route is dropped first, or two sequences would pull at one transform.
    _tweenSequence.Kill();
    _tweenSequence = engine::Tweens::Sequence();
    engine::Transform* t = GetTransform();
    engine::Vector3 p = t->GetPosition();
    // Off the straight lines from here, the route runs through the corners still ahead. With none left the
    // companion walks straight to its place.
    while (std::abs(target.x - p.x) > 0.1f && std::abs(target.z - p.z) > 0.1f && !_queueNavPoints.empty()) {
        // From (0, 0) to (10, -10) in x and z with a corner at (10, 0), one corner is taken; x
        // then matches and the last leg runs along z.
        const engine::Vector3 corner = _queueNavPoints.front();
        _queueNavPoints.pop_front();
        // Measured from the previous corner, as the companion has not moved yet; 20 units at speed
        // 10 take 2 seconds.
        _tweenSequence.Append(engine::Tweens::Move(t, corner, engine::Vector3::Distance(p, corner) / _speed)
                                  .SetEase(engine::Ease::Linear));
        engine::Ref<CompanionCharacter> self(this);
        _tweenSequence.AppendCallback([self, target] {
            if (CompanionCharacter* c = self.Get()) c->Rotate(target);
        });
        p = corner;
    }
    _tweenSequence.Append(
        engine::Tweens::Move(t, target, engine::Vector3::Distance(p, target) / _speed).SetEase(engine::Ease::Linear));
    _tweenSequence.SetTarget(GetGameObject());
    // A later Move replaces the member, so this one awaits its own copy of the handle.
    const engine::SequenceHandle route = _tweenSequence;
    co_await route.AwaitCompletion();
    Trigger(TRIGGER_IDLE);
}

void CompanionCharacter::Rotate(engine::Vector3 position) {
    engine::Transform* t = GetTransform();
    engine::Vector3 direction = position - t->GetPosition();
    direction.y = 0;
    // A direction of almost no length gives no rotation to look along.
    if (direction.SqrMagnitude() < 1e-6f) return;
    engine::Tweens::Rotate(t, engine::Quaternion::LookRotation(direction), ROTATE_TIME);
}

}  // namespace Game::MiniGames::Plank::Behaviours
