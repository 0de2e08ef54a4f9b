#pragma once
// A body moved by the physics step (Phase::FixedUpdate, TickOrder::Physics), after the components'
// FixedUpdate. Each step, for a body that is not kinematic:
//   v += (F / m + a + gravity) * dt + J / m + dv      (forces F, accelerations a, impulses J, changes dv
//   v *= 1 / (1 + drag * dt)                          added since the last step)
//   x += v * dt                                       (semi-implicit Euler)
// and the same for the angular velocity (radians per second, world axes) with the inertia tensor and
// angularDrag, turning by |w| dt about w. Frozen axes (world axes) have their velocity zeroed and
// their position or rotation left as they were. The Transform holds the pose: the step reads it and
// writes it back, so moving the Transform moves the body. There is no collision response.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,           // newtons, scaled by dt / mass
    Acceleration,    // m/s^2, scaled by dt
    Impulse,         // newton-seconds, scaled by 1 / mass
    VelocityChange,  // m/s, as is
};

enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (set & flags) != RigidbodyConstraints::None;
}

class Rigidbody final : public Component {
public:
    float GetMass() const { return mass_; }
    void SetMass(float mass);  // not positive: refused, with a warning
    float GetDrag() const { return drag_; }
    void SetDrag(float drag);  // negative: clamped to 0
    float GetAngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool GetUseGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    // Kinematic bodies ignore forces and gravity; only MovePosition/MoveRotation and the Transform move them.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    RigidbodyConstraints GetConstraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c) { constraints_ = c; }

    Vector3 GetVelocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    Vector3 GetAngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 w) { angularVelocity_ = w; }

    // Local offset from the Transform's origin (unscaled); zero unless set.
    Vector3 GetCenterOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 local) { centerOfMass_ = local; }
    Vector3 GetWorldCenterOfMass() const;
    // Principal moments about the body's local axes. Unless set, those of a solid box of the body's
    // mass filling the attached colliders' world bounds (a 1 m cube without colliders).
    Vector3 GetInertiaTensor() const;
    void SetInertiaTensor(Vector3 tensor);
    void ResetInertiaTensor() { inertia_.reset(); }

    // The pose is the Transform's world pose; the setters teleport.
    Vector3 GetPosition() const;
    void SetPosition(Vector3 p);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion q);
    // Applied at the next physics step (for kinematic and dynamic bodies alike).
    void MovePosition(Vector3 p) { targetPosition_ = p; }
    void MoveRotation(Quaternion q) { targetRotation_ = q.Normalized(); }

    // Forces act at the next physics step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    // Also a torque about the centre of mass, Cross(position - centre, force).
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Velocity of the body at a world point, spin included.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Integrate(float dt, Vector3 gravity);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 centerOfMass_;
    std::optional<Vector3> inertia_;
    std::optional<Vector3> targetPosition_;
    std::optional<Quaternion> targetRotation_;
    // What forces added since the last step contribute: [Force, Acceleration, Impulse, VelocityChange].
    Vector3 linear_[4];
    Vector3 angular_[4];
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
