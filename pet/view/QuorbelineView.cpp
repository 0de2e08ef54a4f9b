/*
 * Prepares the pet's body once, feeds its animator a random value each frame and glides the body
 * to offsets. Preparation has to come before SetOffset, because offsets count from the position
 * stored there, not from where the body is now.
 */
#include "pet/view/QuorbelineView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "pet/view/animatorconstants/AnimatorFloats.h"

namespace Game::Quorbeline::View {

void QuorbelineView::Awake() { TryPrepareToUse(); }

void QuorbelineView::TryPrepareToUse() {
    if (_isPrepared) return;
    // Set before the work, so a nested call made while the customization setup takes the view
    // returns at once.
    _isPrepared = true;
    _animator = GetComponent<engine::Animator>();
    _blendsController = std::make_shared<Blends::BlendsController>(_animator);
    _initialPosition = GetTransform()->GetPosition();
    // Comes last, so the setup receives a view that already has its animator, blend controller and
    // position.
    if (auto* setup = _customization.Get()) setup->SetView(this);
}

void QuorbelineView::Update() {
    if (auto* animator = _animator.Get())
        animator->SetFloat(AnimatorConstants::AnimatorFloats::RandomSeed, engine::Random::Shared().Value());
}

Game::Care::UpdateableMeshKeyPoint* QuorbelineView::GetKeyPoint(KeyPointType type) const {
    // With duplicate types the first entry decides, even when its point no longer exists and the
    // result is null.
    for (const auto& definition : _keyPointDefinitions)
        if (definition.type == type) return definition.keyPoint.Get();
    return nullptr;
}

void QuorbelineView::SetOffset(engine::Vector3 offset) {
    engine::Transform* transform = GetTransform();
    engine::Tweens::Kill(transform, false);
    engine::Tweens::Move(transform, _initialPosition + offset, 0.2f);
}

}  // namespace Game::Quorbeline::View
