#pragma once
// The tweezers. They fly from their resting pose to a piece of junk, close on it (blend shape 0: 0 open,
// 100 closed) and ride with it; afterwards they open and fly home, or, when the next piece is taken
// by itself, open where they are and wait for it. While they fly, open or close, isAnimate is set and
// nothing else may start.
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "pet/visualizers/Dirt.h"

namespace Game::Care::Cleaning {

class CleaningToolController final : public engine::Component {
public:
    static constexpr float kOpen = 0;
    static constexpr float kClosed = 100;
    static constexpr float kDefaultShapeSeconds = 0.2f;
    static constexpr float kDefaultFlightSeconds = 0.5f;

    // Scene values: the renderer whose blend shape 0 closes the tweezers, and the two durations.
    void SetUp(engine::SkinnedMeshRenderer* renderer, float flightSeconds = kDefaultFlightSeconds,
               float shapeSeconds = kDefaultShapeSeconds);

    // Completes once they are on the piece (the closing goes on); at once, moving nothing, while they are
    // already animating.
    engine::Task<> SetTwezzer(Game::Quorbeline::Visualizers::Dirt* dirt, bool isAutoClick);
    void FinishUseTweezer();
    void AnimateTwezzers(float start, float end);
    void AdjustBlendShape(float f);
    float BlendShape() const;

    engine::Vector3 StartPosition() const { return _startPosition; }
    engine::Transform* RestingParent() const { return _parentobj.Get(); }

    void Awake() override;
    void OnDestroy() override;

    bool isAnimate = false;

private:
    // Back under the resting parent, keeping the world pose.
    void ReturnToParent();

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    engine::Ref<engine::Transform> _parentobj;
    engine::Ref<engine::Transform> _tweezers;
    float _durationTweeezersShapeAnimation = kDefaultShapeSeconds;
    engine::TweenHandle _tweenTweezers;
    bool _isAutoClick = false;
    engine::Vector3 _startPosition;
    engine::Quaternion _startRotation = engine::Quaternion::Identity();
    float _durationAnimation = kDefaultFlightSeconds;
    // On a piece the tweezers belong to the pet's scene; they come home before their own scene goes.
    engine::CancellationRegistration _sceneEnd;
};

}  // namespace Game::Care::Cleaning
