#pragma once
// The shower of the washing scene: a body that hangs from above the view and a head, its child, that the
// player grabs by its box collider; the water jet is a particle system on the head, along the head's up
// (the head hangs turned by 180°, so at rest the water falls). It waits out of view until soaping has
// finished, comes down, and goes back up once the wash is done. A hose is drawn from the body to the head.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"

namespace Game::Care::Washing {

class ShowerView final : public engine::Component {
public:
    // How far above its place the body waits out of view, unless a longer hose asks for more.
    static constexpr float kHiddenRise = 6;
    static constexpr float kMoveSeconds = 0.6f;

    // Takes the scene's pose of body and head as the pose in view and the head's rest, then moves the
    // body out of view. The hose is optional.
    void SetUp(engine::BoxCollider* showerCollider, engine::ParticleSystem* showerParticles,
               engine::LineRenderer* hose = nullptr, float hiddenRise = kHiddenRise);

    void Show();
    void Hide();
    void PlayShowerParticles();
    void StopShowerParticles();

    engine::BoxCollider* ShowerCollider() const { return _showerCollider.Get(); }
    engine::Transform* Head() const;
    engine::ParticleSystem* ShowerParticles() const { return _showerParticles.Get(); }
    engine::Vector3 InitialPosition() const { return _initialPosition; }
    engine::Vector3 IdleShowerPosition() const { return _idleShowerPosition; }
    engine::Quaternion IdleShowerRotation() const { return _idleShowerRotation; }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ParticleSystem> _showerParticles;
    engine::Ref<engine::BoxCollider> _showerCollider;
    engine::Ref<engine::LineRenderer> _hose;
    engine::Vector3 _initialPosition;
    float _hiddenRise = kHiddenRise;
    engine::Vector3 _idleShowerPosition;
    engine::Quaternion _idleShowerRotation = engine::Quaternion::Identity();
    engine::TweenHandle _moveTween;
};

}  // namespace Game::Care::Washing
