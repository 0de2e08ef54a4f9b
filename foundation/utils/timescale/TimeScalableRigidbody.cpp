/*
 * Converts between the unscaled values callers use and the scaled values the physics body holds.
 * Two scales are kept apart: the newest one announced by the manager, and the one the body's
 * values currently carry. An announcement only records the former and raises a flag; the next
 * fixed step rewrites the body and then makes the two equal. Until that step the accessors go on
 * converting with the scale the body really has, so reads and writes stay consistent.
 */
#include "foundation/utils/timescale/TimeScalableRigidbody.h"

#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/di/Injector.h"
#include "engine/physics/Physics.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "foundation/utils/timescale/TimeScaleManager.h"

namespace Utils::TimeScale {
namespace {

// Scales close enough to zero count as zero, so the accessors skip their division by the scale for
// them too.
bool IsZero(float scale) {
    return engine::Mathf::Approximately(scale, 0.0f);
}

}  // namespace

void TimeScalableRigidbody::Inject(engine::Injector& in) {
    in.Resolve(_timeScaleManager);
}

// The body is looked up on first use and kept; while none is found, each later call looks again.
engine::Rigidbody* TimeScalableRigidbody::PhysicsBody() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
    return _rigidbody;
}

namespace {
// Turns a missing body into an exception for the accessors and the forces; FixedUpdate tests the
// pointer itself and does nothing without a body.
engine::Rigidbody& Require(engine::Rigidbody* body) {
    if (!body) throw std::logic_error("TimeScalableRigidbody: the object has no rigidbody");
    return *body;
}
}  // namespace

bool TimeScalableRigidbody::IsTimeScaleZero() const {
    return IsZero(_timeScale);
}

// At scale 0 there is nothing to divide by, so the cache answers and no body is needed. Otherwise
// a body moving at 2 under scale 0.5 reads as 4.
engine::Vector3 TimeScalableRigidbody::Velocity() {
    if (IsTimeScaleZero()) return _cachedProperties.velocity;
    return Require(PhysicsBody()).GetVelocity() / _timeScale;
}
void TimeScalableRigidbody::SetVelocity(engine::Vector3 velocity) {
    if (IsTimeScaleZero())
        _cachedProperties.velocity = velocity;
    else
        Require(PhysicsBody()).SetVelocity(velocity * _timeScale);
}

float TimeScalableRigidbody::Drag() {
    if (IsTimeScaleZero()) return _cachedProperties.drag;
    return Require(PhysicsBody()).GetDrag() / _timeScale;
}
void TimeScalableRigidbody::SetDrag(float drag) {
    if (IsTimeScaleZero())
        _cachedProperties.drag = drag;
    else
        Require(PhysicsBody()).SetDrag(drag * _timeScale);
}

engine::Vector3 TimeScalableRigidbody::AngularVelocity() {
    if (IsTimeScaleZero()) return _cachedProperties.angularVelocity;
    return Require(PhysicsBody()).GetAngularVelocity() / _timeScale;
}
void TimeScalableRigidbody::SetAngularVelocity(engine::Vector3 angularVelocity) {
    if (IsTimeScaleZero())
        _cachedProperties.angularVelocity = angularVelocity;
    else
        Require(PhysicsBody()).SetAngularVelocity(angularVelocity * _timeScale);
}

float TimeScalableRigidbody::AngularDrag() {
    if (IsTimeScaleZero()) return _cachedProperties.angularDrag;
    return Require(PhysicsBody()).GetAngularDrag() / _timeScale;
}
void TimeScalableRigidbody::SetAngularDrag(float angularDrag) {
    if (IsTimeScaleZero())
        _cachedProperties.angularDrag = angularDrag;
    else
        Require(PhysicsBody()).SetAngularDrag(angularDrag * _timeScale);
}

// Mass is converted the opposite way from the other values: an unscaled 1 is held as 2 at scale
// 0.5, which keeps mass times velocity equal to its unscaled product.
float TimeScalableRigidbody::Mass() {
    if (IsTimeScaleZero()) return _cachedProperties.mass;
    return Require(PhysicsBody()).GetMass() * _timeScale;
}
void TimeScalableRigidbody::SetMass(float mass) {
    if (IsTimeScaleZero())
        _cachedProperties.mass = mass;
    else
        Require(PhysicsBody()).SetMass(mass / _timeScale);
}

// Uses the newest announced scale, not the one the body carries. At scale 0 the force becomes zero
// and is not kept for later.
void TimeScalableRigidbody::AddForce(engine::Vector3 force, engine::ForceMode mode) {
    Require(PhysicsBody()).AddForce(force * _timeScaleToApply, mode);
}

void TimeScalableRigidbody::AddForceAtPosition(engine::Vector3 force, engine::Vector3 position,
                                               engine::ForceMode mode) {
    Require(PhysicsBody()).AddForceAtPosition(force * _timeScaleToApply, position, mode);
}

// Injection has to come before enabling, since without a manager nothing is subscribed. The
// current scale is fetched directly because the event reports changes only, and one may have
// happened while this was disabled.
void TimeScalableRigidbody::OnEnable() {
    if (!_timeScaleManager) return;
    if (!_subscribed) {
        _timeScaleManager->OnTimeScaleChange().AddListener(
            Utils::Events::Listener<float>(this, &TimeScalableRigidbody::HandleTimeScaleChange));
        _subscribed = true;
    }
    HandleTimeScaleChange(_timeScaleManager->TimeScale());
}

void TimeScalableRigidbody::OnDisable() {
    Unsubscribe();
}

void TimeScalableRigidbody::OnDestroy() {
    Unsubscribe();
}

// Disabling and destroying both lead here; the flag makes the second call do nothing.
void TimeScalableRigidbody::Unsubscribe() {
    if (!_subscribed || !_timeScaleManager) return;
    _timeScaleManager->OnTimeScaleChange().RemoveListener(
        Utils::Events::Listener<float>(this, &TimeScalableRigidbody::HandleTimeScaleChange));
    _subscribed = false;
}

// Several changes between two steps collapse into the last one.
void TimeScalableRigidbody::HandleTimeScaleChange(float timeScale) {
    if (engine::Mathf::Approximately(timeScale, _timeScaleToApply)) return;
    _timeScaleToApply = timeScale;
    _isTimeScaleChanged = true;
}

void TimeScalableRigidbody::FixedUpdate() {
    engine::Rigidbody* body = PhysicsBody();
    if (!body) return;
    // The pending scale goes first, because the gravity correction must use the same scale as the
    // velocity it adds to. At 0.5 it adds -0.75 g dt, leaving a quarter of gravity; at 0 it
    // cancels the whole step.
    if (_isTimeScaleChanged) ApplyPendingScale(*body);
    // The engine adds g dt itself; this brings the step to s^2 g dt. Kinematic bodies take no gravity.
    if (body->GetUseGravity() && !body->IsKinematic())
        body->SetVelocity(body->GetVelocity() +
                          engine::Physics::GetGravity() *
                              (engine::Time::FixedDeltaTime() * (_timeScale * _timeScale - 1.0f)));
}

// All reads come before the first write, and _timeScale changes last, because the getters convert
// with the old scale. When the old scale is 0 they return the cache, so going 0 to 1 to 0 within
// one step saves the same values again.
void TimeScalableRigidbody::ApplyPendingScale(engine::Rigidbody& body) {
    const float next = _timeScaleToApply;
    // Unscaled values, read with the scale applied until now.
    const engine::Vector3 velocity = Velocity();
    const float drag = Drag();
    const engine::Vector3 angularVelocity = AngularVelocity();
    const float angularDrag = AngularDrag();
    const float mass = Mass();
    if (IsZero(next)) {
        _cachedProperties = {velocity, drag, angularVelocity, angularDrag, mass};
        body.SetMass(std::numeric_limits<float>::max());
        body.SetVelocity(engine::Vector3::Zero());
        body.SetDrag(0);
        body.SetAngularVelocity(engine::Vector3::Zero());
        body.SetAngularDrag(0);
    } else {
        body.SetMass(mass / next);
        body.SetVelocity(velocity * next);
        body.SetDrag(drag * next);
        body.SetAngularVelocity(angularVelocity * next);
        body.SetAngularDrag(angularDrag * next);
    }
    _timeScale = next;
    _isTimeScaleChanged = false;
}

}  // namespace Utils::TimeScale
