/*
 * Animates one bubble through a scale tween and a move tween. Awake picks the full size and hides
 * the bubble; showing, washing away and popping each kill the running tweens first, then set the
 * active flag at once, ahead of the animation's end.
 */
#include "care/washing/BubbleView.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Care::Washing {

void BubbleView::Awake() {
    auto& random = engine::Random::Shared();
    // One factor for all three axes keeps the bubble's proportions; Show grows to this size.
    _initialScale = engine::Vector3::One() * random.Range(1.2f, 1.8f);
    auto* transform = GetTransform();
    // The depth jitter keeps neighbouring bubbles from fighting over the same plane.
    const engine::Vector3 local = transform->GetLocalPosition();
    transform->SetPosition({local.x, local.y, local.z + random.Range(-0.5f, 0.5f)});
    transform->SetLocalScale(engine::Vector3::Zero());
    transform->SetLocalRotation(
        engine::Quaternion::AngleAxis(static_cast<float>(random.Range(-90, 90)), engine::Vector3::Forward()));
}

void BubbleView::OnDestroy() { KillAnimation(); }

void BubbleView::KillAnimation() {
    // Killing a wash-away puts the bubble back where it was (its WhenFinished does).
    _scaleTween.Kill();
    _moveTween.Kill();
    // Emptied, so a later kill does not reach a tween that has already ended.
    _scaleTween = {};
    _moveTween = {};
}

void BubbleView::Show() {
    KillAnimation();
    _isActive = true;
    _scaleTween = engine::Tweens::Scale(GetTransform(), _initialScale, kShowSeconds).SetEase(engine::Ease::OutBack);
}

void BubbleView::WashAway() {
    KillAnimation();
    _isActive = false;
    auto* transform = GetTransform();
    // Read after the kill: a wash-away cut short has then restored its start, so repeated washing
    // does not creep downwards. From y = 2 the bubble slides to 0.5 and returns to 2.
    const engine::Vector3 before = transform->GetPosition();
    // The callback checks this reference, as the transform may be gone by then.
    engine::Ref<engine::Transform> self(transform);
    _moveTween = engine::Tweens::Move(transform, before + engine::Vector3::Down() * kWashAwayDrop, kWashAwaySeconds)
                     .SetEase(engine::Ease::InCubic)
                     .WhenFinished([self, before] {
                         if (auto* t = self.Get()) t->SetPosition(before);
                     });
    _scaleTween =
        engine::Tweens::Scale(transform, engine::Vector3::Zero(), kWashAwaySeconds).SetEase(engine::Ease::InBack);
}

void BubbleView::Pop(std::function<void()> onComplete) {
    KillAnimation();
    _isActive = false;
    _scaleTween = engine::Tweens::Scale(GetTransform(), engine::Vector3::Zero(), kPopSeconds)
                      .SetEase(engine::Ease::OutQuad)
                      .OnComplete(std::move(onComplete));
}

}  // namespace Game::Care::Washing
