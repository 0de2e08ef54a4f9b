/*
 * Takes the tweezers through one round: fly to a piece, close and hang under its transform, then
 * either fly home and open or open on the spot for the next piece. isAnimate turns away a new
 * flight while it is set, and the end of the blend shape tween clears it. Awake has to run first,
 * because it records the resting pose and parent that the later steps return to.
 */
#include "care/cleaning/CleaningToolController.h"

#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::Care::Cleaning {

using Game::Quorbeline::Visualizers::Dirt;

void CleaningToolController::SetUp(engine::SkinnedMeshRenderer* renderer, float flightSeconds, float shapeSeconds) {
    _skinnedMeshRenderer = engine::Ref<engine::SkinnedMeshRenderer>(renderer);
    _durationAnimation = flightSeconds;
    _durationTweeezersShapeAnimation = shapeSeconds;
}

void CleaningToolController::Awake() {
    engine::Transform* self = GetTransform();
    _tweezers = engine::Ref<engine::Transform>(self);
    _parentobj = engine::Ref<engine::Transform>(self->GetParent());
    _startPosition = self->GetPosition();
    _startRotation = self->GetRotation();
    if (engine::Scene* scene = GetGameObject()->GetScene())
        _sceneEnd = scene->LifetimeToken().Register([this] { ReturnToParent(); });
}

void CleaningToolController::OnDestroy() {
    // The registered callback holds a plain this, so it has to be dropped before the component
    // goes.
    _sceneEnd.Dispose();
    _tweenTweezers.Kill();
}

void CleaningToolController::ReturnToParent() {
    engine::Transform* tweezers = _tweezers.Get();
    engine::Transform* parent = _parentobj.Get();
    // Does nothing when they are already home, so a finished pull and the end of the scene may
    // both call it.
    if (tweezers && tweezers->GetParent() != parent) tweezers->SetParent(parent, true);
}

engine::Task<> CleaningToolController::SetTwezzer(Dirt* dirt, bool isAutoClick) {
    engine::Transform* tweezers = _tweezers.Get();
    if (isAnimate || !dirt || !tweezers) co_return;
    isAnimate = true;
    _isAutoClick = isAutoClick;
    // The piece can be destroyed during the flight, so the callback looks it up again. If it is
    // gone, the tweezers still close but ride on nothing.
    const engine::Ref<Dirt> piece(dirt);
    const engine::Vector3 target = dirt->GetTransform()->GetPosition();
    // Points from the piece back to the resting place. Only its z angle is used below; x and y
    // stay as they are at rest.
    const engine::Quaternion look = engine::Quaternion::LookRotation(_startPosition - target, {0, 0, 1});
    const engine::Vector3 rest = _startRotation.EulerAngles();
    const engine::Quaternion turned = engine::Quaternion::Euler(rest.x, rest.y, look.EulerAngles().z);
    auto move = engine::Tweens::Move(tweezers, target, _durationAnimation).SetEase(engine::Ease::OutQuad);
    move.OnComplete([this, piece] {
        AnimateTwezzers(kOpen, kClosed);
        // The pet breathes while they fly: they land on where the piece is now.
        if (Dirt* on = piece.Get()) {
            GetTransform()->SetPosition(on->GetTransform()->GetPosition());
            GetTransform()->SetParent(on->GetTransform(), true);
        }
    });
    auto turn = engine::Tweens::Rotate(tweezers, turned, _durationAnimation);
    co_await engine::WhenAll(move.AwaitCompletion(), turn.AwaitCompletion());
}

void CleaningToolController::FinishUseTweezer() {
    engine::Transform* tweezers = _tweezers.Get();
    if (!tweezers) return;
    if (_isAutoClick) {
        // Cleared at once, so that the next SetTwezzer is not turned away while they are still
        // opening.
        isAnimate = false;
        AnimateTwezzers(kClosed, kOpen);
        // Left on the falling piece they would go down with it.
        ReturnToParent();
        return;
    }
    if (isAnimate) return;
    isAnimate = true;
    // Has to come before the flight, or the movement of the piece would carry them along on the
    // way home.
    ReturnToParent();
    // isAnimate stays set through the flight and the opening after it, as the tween started here
    // is what clears it.
    engine::Tweens::Move(tweezers, _startPosition, _durationAnimation).OnComplete([this] {
        AnimateTwezzers(kClosed, kOpen);
    });
    engine::Tweens::Rotate(tweezers, _startRotation, _durationAnimation);
}

void CleaningToolController::AnimateTwezzers(float start, float end) {
    // Two running tweens would both write blend shape 0, so the older one is stopped first.
    _tweenTweezers.Kill();
    AdjustBlendShape(start);
    const engine::Ref<CleaningToolController> self(this);
    _tweenTweezers = engine::Tweens::Virtual(start, end, _durationTweeezersShapeAnimation, [self](float f) {
                         if (auto* c = self.Get()) c->AdjustBlendShape(f);
                     })
                         .SetTarget(GetGameObject())
                         .OnComplete([self] {
                             if (auto* c = self.Get()) c->isAnimate = false;
                         });
}

void CleaningToolController::AdjustBlendShape(float f) {
    if (auto* renderer = _skinnedMeshRenderer.Get()) renderer->SetBlendShapeWeight(0, f);
}

float CleaningToolController::BlendShape() const {
    auto* renderer = _skinnedMeshRenderer.Get();
    // Without a renderer this reads the same as kOpen.
    return renderer ? renderer->GetBlendShapeWeight(0) : 0;
}

}  // namespace Game::Care::Cleaning
