/*
 * Shows a cut item as loose physics pieces thrown apart with particles and sound, and puts them
 * back for the next use. Setup supplies the pieces, Initialize records their local poses and
 * freezes them, and each Activate restores those poses, turns the view to the cut and only then
 * throws the pieces. Setup has to come before Initialize, and Initialize before the first
 * Activate, because a restore reaches only as far as the recorded poses.
 */
#include "minigames/slicing/SlicedStuffItemView.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/utils/timescale/TimeScalableParticleSystem.h"
#include "foundation/utils/timescale/TimeScalableRigidbody.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

using engine::Vector3;

// Zero counts as positive, so a part level with a force point is still pushed to one side.
float Sign(float x) { return x >= 0 ? 1.0f : -1.0f; }

void SetKinematic(Utils::TimeScale::TimeScalableRigidbody& body, bool kinematic) {
    if (engine::Rigidbody* physics = body.PhysicsBody()) physics->SetIsKinematic(kinematic);
}

}  // namespace

void SlicedStuffItemView::Setup(const Pieces& pieces) {
    _parts.assign(pieces.parts.begin(), pieces.parts.end());
    _entrails.assign(pieces.entrails.begin(), pieces.entrails.end());
    _forcePoints.assign(pieces.forcePoints.begin(), pieces.forcePoints.end());
    _billboardParticlesContainer = pieces.billboardParticlesContainer;
    _bySlicingParticlesContainer = pieces.bySlicingParticlesContainer;
    _particleSystems.assign(pieces.particleSystems.begin(), pieces.particleSystems.end());
    _audioSource = pieces.audioSource;
    _splashForce = pieces.splashForce;
    _audioRandomPitch = pieces.audioRandomPitch;
}

void SlicedStuffItemView::Record(const std::vector<Body>& bodies, std::vector<Vector3>& positions,
                                 std::vector<engine::Quaternion>& rotations) {
    positions.clear();
    rotations.clear();
    for (const Body& ref : bodies) {
        auto* body = ref.Get();
        // A missing body still gets a placeholder, so that entry i of the poses keeps matching
        // entry i of the bodies in Restore.
        positions.push_back(body ? body->GetTransform()->GetLocalPosition() : Vector3{});
        rotations.push_back(body ? body->GetTransform()->GetLocalRotation() : engine::Quaternion::Identity());
        if (body) SetKinematic(*body, true);
    }
}

void SlicedStuffItemView::Restore(const std::vector<Body>& bodies, const std::vector<Vector3>& positions,
                                  const std::vector<engine::Quaternion>& rotations) {
    for (std::size_t i = 0; i < bodies.size() && i < positions.size(); ++i) {
        auto* body = bodies[i].Get();
        if (!body) continue;
        // Without this a reused piece would keep the motion of its last throw.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->GetTransform()->SetLocalPosition(positions[i]);
        body->GetTransform()->SetLocalRotation(rotations[i]);
        SetKinematic(*body, true);
    }
}

void SlicedStuffItemView::Initialize() {
    Record(_parts, _partsInitialPositions, _partsInitialRotations);
    Record(_entrails, _entrailsInitialPositions, _entrailsInitialRotations);
}

void SlicedStuffItemView::Reset() {
    Restore(_parts, _partsInitialPositions, _partsInitialRotations);
    Restore(_entrails, _entrailsInitialPositions, _entrailsInitialRotations);
}

void SlicedStuffItemView::Activate(engine::Transform* adjustingTransform, Vector3 viewDirection, Vector3 sliceDirection) {
    if (adjustingTransform)
        GetTransform()->SetPositionAndRotation(adjustingTransform->GetPosition(), adjustingTransform->GetRotation());
    // Comes before the turn and the throw, so each use starts from the recorded, frozen layout
    // whatever the last one did to it.
    Reset();
    GetGameObject()->SetActive(true);
    // Removes the part of the swipe that runs along the view: with a view of (0, 0, 1), a slice of
    // (3, 4, 5) becomes (0.6, 0.8, 0).
    const Vector3 s = Vector3::ProjectOnPlane(sliceDirection, viewDirection).Normalized();
    AdjustToSlicingPlane(viewDirection, s);
    ApplyForces(viewDirection, s);
    PlayParticles(viewDirection, s);
    PlayAudio();
}

void SlicedStuffItemView::AdjustToSlicingPlane(Vector3 v, Vector3 s) {
    engine::Transform* transform = GetTransform();
    // Each turn needs its axes; a view direction along the up axis or a resting finger's zero direction
    // leaves that turn out rather than rotating by an undefined angle.
    const Vector3 a = transform->Up();
    // The first turn tips the up axis into the plane square to the view; k is the axis at right
    // angles to both t and the view.
    const Vector3 t = Vector3::ProjectOnPlane(a, v).Normalized();
    const Vector3 k = Vector3::Cross(t, -v).Normalized();
    if (t != Vector3::Zero() && k != Vector3::Zero())
        transform->Rotate(k, Vector3::SignedAngle(a, t, k), engine::Space::World);
    const Vector3 t2 = Vector3::ProjectOnPlane(s, v).Normalized();
    const Vector3 r = transform->Right();
    // The second turn rolls the view about the view axis until its side axis follows the cut.
    // Choosing the nearer of right and left keeps the roll within 90 degrees: with right at (1, 0,
    // 0), a swipe along (-1, 0, 0) gives a dot of -1, f equals t2 and nothing turns.
    const Vector3 f = Vector3::ProjectOnPlane(r * Sign(Vector3::Dot(t2, r)), v).Normalized();
    if (t2 != Vector3::Zero() && f != Vector3::Zero())
        transform->Rotate(-v, Vector3::SignedAngle(f, t2, -v), engine::Space::World);
}

void SlicedStuffItemView::ApplyForces(Vector3 v, Vector3 s) {
    const Vector3 u = GetTransform()->Up();
    const float partsCount = static_cast<float>(_parts.size());
    for (const auto& point : _forcePoints) {
        engine::Transform* p = point.Get();
        if (!p) continue;
        for (const Body& ref : _parts) {
            auto* q = ref.Get();
            if (!q) continue;
            // Reset left the body kinematic, and a kinematic body does not answer to forces, so it
            // is released first.
            SetKinematic(*q, false);
            // Parts on the up side of the force point are driven along u and those below it the
            // opposite way, which opens the cut.
            const float side = Sign(Vector3::Dot(u, q->GetTransform()->GetPosition() - p->GetPosition()));
            // Every force point pushes every part with an equal share: a splash force of 10 over 2
            // parts gives 5 each per point. An empty part list never reaches this division.
            q->AddForceAtPosition(u * side * _splashForce / partsCount, p->GetPosition() - v);
        }
    }
    auto& random = engine::Random::Shared();
    for (const Body& ref : _entrails) {
        auto* e = ref.Get();
        if (!e) continue;
        SetKinematic(*e, false);
        // The random part is scaled to length 1, the same weight as s, so entrails scatter around
        // the swipe; with a zero swipe the random part alone decides.
        const Vector3 d = (s + (random.InsideUnitSphere() * 0.5f).Normalized()).Normalized();
        e->AddForce(d * _splashForce / 20, engine::ForceMode::Impulse);
        e->SetAngularVelocity(random.InsideUnitSphere().Normalized() * _splashForce);
    }
}

void SlicedStuffItemView::PlayParticles(Vector3 v, Vector3 s) {
    if (engine::Transform* billboard = _billboardParticlesContainer.Get()) {
        // Moved by one view vector towards the viewer, so the effect sits in front of the pieces.
        billboard->SetPosition(GetTransform()->GetPosition() - v);
        billboard->SetRotation(engine::Quaternion::LookRotation(-v));
    }
    // A zero swipe gives no heading to look along, so the rotation is left as it is.
    if (engine::Transform* along = _bySlicingParticlesContainer.Get())
        if (s != Vector3::Zero()) along->SetRotation(engine::Quaternion::LookRotation(s));
    for (const auto& ref : _particleSystems)
        if (auto* system = ref.Get()) system->Play();
}

void SlicedStuffItemView::PlayAudio() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    // With _audioRandomPitch at 0.2 the pitch falls between 0.9 and 1.1.
    _lastPitch = engine::Random::Shared().Range(1 - _audioRandomPitch / 2, 1 + _audioRandomPitch / 2);
    source->SetPitch(_lastPitch);
    source->Play();
}

bool SlicedStuffItemView::IsAboveDeactivationHeight(float deactivationHeight) {
    // One part above the height is enough to keep the view up, and with no parts left the answer
    // is false. Entrails are not looked at, so they may still be higher.
    for (const Body& ref : _parts)
        if (auto* part = ref.Get(); part && part->GetTransform()->GetPosition().y > deactivationHeight) return true;
    return false;
}

void SlicedStuffItemView::Deactivate() { GetGameObject()->SetActive(false); }

}  // namespace Game::MiniGames::ZuvurOvezu
