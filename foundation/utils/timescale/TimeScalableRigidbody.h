#pragma once
// Keeps the physics body of its object moving at the container's time scale s: the body holds the unscaled
// values times s (mass divided by s), so a change of scale from a to b rescales its motion by b / a, and
// gravity is corrected to s^2 g. At scale 0 the unscaled values are cached, the body stands still and its
// mass becomes the largest float, so collisions cannot move it; when the scale returns, the cache is
// applied. Scale changes reach the body at the next physics step. The properties below read and write
// unscaled values.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Utils::TimeScale {

class TimeScaleManager;

class TimeScalableRigidbody final : public engine::Component {
public:
    struct CachedProperties {
        engine::Vector3 velocity;
        float drag = 0;
        engine::Vector3 angularVelocity;
        float angularDrag = 0;
        float mass = 1;
    };

    void Inject(engine::Injector& in) override;

    engine::Rigidbody* PhysicsBody();

    engine::Vector3 Velocity();
    void SetVelocity(engine::Vector3 velocity);
    float Drag();
    void SetDrag(float drag);
    engine::Vector3 AngularVelocity();
    void SetAngularVelocity(engine::Vector3 angularVelocity);
    float AngularDrag();
    void SetAngularDrag(float angularDrag);
    float Mass();
    void SetMass(float mass);

    void AddForce(engine::Vector3 force, engine::ForceMode mode = engine::ForceMode::Force);
    void AddForceAtPosition(engine::Vector3 force, engine::Vector3 position,
                            engine::ForceMode mode = engine::ForceMode::Force);

    bool IsTimeScaleZero() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void HandleTimeScaleChange(float timeScale);
    void Unsubscribe();
    void ApplyPendingScale(engine::Rigidbody& body);

    std::shared_ptr<TimeScaleManager> _timeScaleManager;
    engine::Rigidbody* _rigidbody = nullptr;  // on this object: lives as long as this component
    CachedProperties _cachedProperties;
    float _timeScaleToApply = 1.0f;
    float _timeScale = 1.0f;
    bool _isTimeScaleChanged = false;
    bool _subscribed = false;
};

}  // namespace Utils::TimeScale
