/*
 * Moves the shower in and out of view and keeps the hose drawn between body and head. SetUp
 * records the poses that Show, Hide and the drag's return later aim for, so it must run before
 * them. Show and Hide share one tween handle, while LateUpdate redraws the hose from wherever both
 * ends are.
 */
#include "care/washing/ShowerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Care::Washing {

void ShowerView::SetUp(engine::BoxCollider* showerCollider, engine::ParticleSystem* showerParticles,
                       engine::LineRenderer* hose, float hiddenRise) {
    // kHiddenRise is a minimum: 8.8 is taken as it is, 4 becomes 6.
    _hiddenRise = hiddenRise > kHiddenRise ? hiddenRise : kHiddenRise;
    _showerCollider = engine::Ref<engine::BoxCollider>(showerCollider);
    _showerParticles = engine::Ref<engine::ParticleSystem>(showerParticles);
    _hose = engine::Ref<engine::LineRenderer>(hose);
    auto* self = GetTransform();
    _initialPosition = self->GetPosition();
    if (auto* head = Head()) {
        // Position is kept in world space but rotation in local space; whoever returns the head
        // must use the matching kind. Both are read before the body is raised, otherwise the rest
        // position would lie out of view.
        _idleShowerPosition = head->GetPosition();
        _idleShowerRotation = head->GetLocalRotation();
    }
    self->SetPosition(_initialPosition + engine::Vector3::Up() * _hiddenRise);
    // Draws the hose at the raised pose at once, without waiting for the first frame.
    LateUpdate();
}

engine::Transform* ShowerView::Head() const {
    auto* collider = _showerCollider.Get();
    return collider ? collider->GetTransform() : nullptr;
}

void ShowerView::Show() {
    // The running move is killed first, so a quick Show after Hide does not leave two tweens
    // pulling at the body.
    _moveTween.Kill();
    _moveTween = engine::Tweens::Move(GetTransform(), _initialPosition, kMoveSeconds).SetEase(engine::Ease::OutBack);
}

void ShowerView::Hide() {
    _moveTween.Kill();
    _moveTween = engine::Tweens::Move(GetTransform(), _initialPosition + engine::Vector3::Up() * _hiddenRise, kMoveSeconds)
                     .SetEase(engine::Ease::InOutQuad);
}

void ShowerView::PlayShowerParticles() {
    if (auto* water = _showerParticles.Get()) water->Play();
}

void ShowerView::StopShowerParticles() {
    if (auto* water = _showerParticles.Get()) water->Stop();
}

void ShowerView::LateUpdate() {
    auto* hose = _hose.Get();
    auto* head = Head();
    if (!hose || !head) return;
    const engine::Vector3 top = GetTransform()->GetPosition();
    const engine::Vector3 end = head->GetPosition();
    // A slight sag towards the middle, so the hose reads as soft rather than as a rod.
    const engine::Vector3 middle = (top + end) * 0.5f + engine::Vector3::Down() * 0.15f;
    hose->SetPositions({top, middle, end});
}

// The tween targets this object's transform, so it must not outlive the component.
void ShowerView::OnDestroy() { _moveTween.Kill(); }

}  // namespace Game::Care::Washing
