#pragma once
// A minimal 2D body for objects that fall in screen or UI space: each physics step it integrates its
// velocity under Physics2D gravity times gravityScale (semi-implicit Euler, drag as for Rigidbody)
// and moves its Transform in x and y; z is left alone. Angular velocity is in degrees per second
// about z. There are no 2D colliders.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
public:
    float GetGravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    float GetMass() const { return mass_; }
    void SetMass(float mass);  // not positive: refused, with a warning
    float GetDrag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag > 0.0f ? drag : 0.0f; }
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    Vector2 GetVelocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    float GetAngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }

    // Acts at the next physics step; ignored while kinematic.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Integrate(float dt, Vector2 gravity);

    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    bool isKinematic_ = false;
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    Vector2 force_;
    Vector2 impulse_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
