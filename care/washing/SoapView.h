#pragma once
// The bar of soap the player holds: it rests in its cell, follows the finger over the pet at a fixed
// depth in front of the face, tilted as it scrubs, and either flies back to its cell or, worn out,
// shrinks away and grows back there as the next bar.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Game::Care::Washing {

class SoapView final : public engine::Component {
public:
    static constexpr float kSoapPosZ = 7.5f;
    static constexpr float kMoveSeconds = 0.5f;
    // A bar whose cell went while it loaded is left without a parent; it goes after this long.
    static constexpr double kOrphanSeconds = 0.3;

    // The camera that shows the pet; optional: without it the bar does not follow the finger.
    void Inject(engine::Injector& in);
    void SetCamera(engine::Camera* camera);
    void SetSoapOrigin(engine::Transform* origin);
    void SetWashingRotation(engine::Vector3 euler) { _washingRotation = euler; }
    void SetWashingParticles(engine::ParticleSystem* particles);

    void MoveTo(engine::Vector2 pointerPos);
    void ResetScale();
    void RememberPositionToReturn();
    void BeginDrag();
    // onComplete runs once the bar is back in its cell, before it has grown back to full size.
    void Disappear(std::function<void()> onComplete);
    void ReturnToShelf(std::function<void()> onComplete);

    engine::Vector3 InitialScale() const { return _initialScale; }
    engine::Transform* SoapModel() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void KillTweens();
    void StopParticles();
    void SettleInOrigin();

    engine::Vector3 _washingRotation{-20, 0, 25};
    engine::Ref<engine::ParticleSystem> _washingParticles;
    engine::Ref<engine::Transform> _soapOrigin;
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 _initialScale = engine::Vector3::One();
    float _soapPosZ = kSoapPosZ;
    engine::Vector3 _soapModelReturnPos;
    engine::TweenHandle _rotateTween;
    engine::TweenHandle _moveTween;
    engine::TweenHandle _scaleTween;
};

}  // namespace Game::Care::Washing
