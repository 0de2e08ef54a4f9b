/*
 * Adds a tilt of the body to the pinning of vertices. Initialize picks the transform to turn and
 * saves its axes, so it has to run before the first pin for those axes to count. PinGroup then
 * measures which side the target group was grabbed on, UpdateGroupOffset turns that group's drag
 * into a target rotation, and LateTick moves the transform towards it. Every group, target or not,
 * is still passed on to the base class, which does the deforming.
 */
#include "care/squishing/VerticesPinnerRotatable.h"

#include <cmath>
#include <limits>
#include <memory>

#include "care/mesh/SquishableMeshUpdater.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Care {

using engine::Quaternion;
using engine::Vector3;

namespace {
// How far the body may tilt about each axis, in degrees.
constexpr float kMaxTilt = 30.0f;
}  // namespace

void VerticesPinnerRotatable::Inject(engine::Injector& in) {
    // The base Inject is not virtual and is hidden by this one; without this call the updater
    // would stay null and nothing would deform.
    VerticesPinner::Inject(in);
    in.Resolve(_settings);
    in.TryResolve(_rotationColliders);
    std::shared_ptr<UpdateableMesh> mesh;
    in.Resolve(mesh);
    _updateableMesh = engine::Ref<UpdateableMesh>(mesh);
    std::shared_ptr<engine::Camera> camera;
    in.TryResolve(camera);
    _targetCamera = engine::Ref<engine::Camera>(camera);
    std::shared_ptr<engine::Transform> rotation;
    in.TryResolveId(rotation, kRotationTransformId);
    _rotationTransform = engine::Ref<engine::Transform>(rotation);
}

void VerticesPinnerRotatable::Initialize() {
    if (!_rotationTransform) {
        // The body sits under the pet's root, which may itself stand in a scene holder: the holder turns
        // when there is one, the root otherwise.
        engine::Transform* t = _updateableMesh ? _updateableMesh->GetTransform()->GetParent() : nullptr;
        if (t && t->GetParent()) t = t->GetParent();
        _rotationTransform = engine::Ref<engine::Transform>(t);
    }
    auto* t = _rotationTransform.Get();
    if (!t) {
        engine::Log::Warning("Squishing: the body has nothing to tilt; drags only deform it");
        return;
    }
    // Saved once, in the rest pose: axes read while the body tilts would turn with it, and the
    // tilt would feed back into its own target.
    _forward = t->Forward();
    _up = t->Up();
    _right = t->Right();
}

// Euler angles may come as 0..360, so the range about zero has two ends. With -30..30, 45 gives
// 30, 200 gives max(200, 330) = 330, and -10 becomes 350 and stays.
float VerticesPinnerRotatable::ClampAngle(float angle, float from, float to) {
    if (angle < 0) angle += 360;
    if (angle > 180) return std::max(angle, from + 360);
    return std::min(angle, to);
}

Vector3 VerticesPinnerRotatable::GetDirectionByAxis(Vector3 n, Vector3 axis, float originalDiff, float threshold) {
    const float d = Vector3::Dot(n, axis);
    // A side at or below the threshold faces almost across the axis, so its sign says little and
    // the axis is left out.
    if (std::abs(originalDiff) > threshold && engine::Mathf::Sign(d) != engine::Mathf::Sign(originalDiff))
        return axis * d;
    return Vector3::Zero();
}

// Shoots a ray through the screen position of the group's first vertex and keeps how far the
// nearest hit's normal points along up and right. If anything is absent or no collider is hit,
// both values stay as they were.
void VerticesPinnerRotatable::MeasureGrabbedSide(const std::vector<int>& vertices) {
    auto* camera = _targetCamera.Get();
    auto* mesh = _updateableMesh.Get();
    if (!camera || !mesh || vertices.empty()) return;
    const int first = vertices.front();
    if (first < 0 || first >= static_cast<int>(mesh->OriginalVertices().size())) return;
    // The rest position is used, so a deformation already under way does not shift the probed
    // spot.
    const Vector3 world = mesh->GetTransform()->TransformPoint(mesh->OriginalVertices()[static_cast<std::size_t>(first)]);
    const engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
    engine::RaycastHit nearest;
    nearest.distance = std::numeric_limits<float>::infinity();
    bool found = false;
    for (const auto& ref : _rotationColliders) {
        auto* collider = ref.Get();
        engine::RaycastHit hit;
        if (!collider || !collider->Raycast(ray, hit) || hit.distance >= nearest.distance) continue;
        nearest = hit;
        found = true;
    }
    if (!found) return;
    _originalUpAxisDiff = Vector3::Dot(nearest.normal, _up);
    _originalRightAxisDiff = Vector3::Dot(nearest.normal, _right);
}

int VerticesPinnerRotatable::PinGroup(const std::vector<int>& vertices, Vector3 offset, int groupId) {
    // The id is settled here because the target must be known before measuring; the base then gets
    // a real id and does not generate a second one.
    const int id = groupId == -1 ? GenerateGroupId() : groupId;
    if (_targetGroupId == -1) _targetGroupId = id;
    if (id == _targetGroupId) MeasureGrabbedSide(vertices);
    return VerticesPinner::PinGroup(vertices, offset, id);
}

void VerticesPinnerRotatable::UpdateGroupOffset(int groupId, Vector3 offset) {
    if (groupId == _targetGroupId && IsPinned(groupId)) {
        const Vector3 n = offset.Normalized();
        // The forward part counts the same for a push and a pull. A straight downward drag on the
        // top has none of it, so the direction is 90 degrees off forward and the clamps below cut
        // the turn to 30.
        const float a = std::abs(Vector3::Dot(n, _forward)) * _settings.rotationSpringForce;
        const Vector3 towards = _forward * a +
                                GetDirectionByAxis(n, _up, _originalUpAxisDiff, _settings.axisOffsetThreshold) +
                                GetDirectionByAxis(n, _right, _originalRightAxisDiff, _settings.axisOffsetThreshold);
        // A zero offset points nowhere: the body stays upright.
        if (towards.SqrMagnitude() < 1e-12f) {
            _targetRotation = Quaternion::Identity();
        } else {
            const Vector3 e = Quaternion::FromToRotation(_forward, towards.Normalized()).EulerAngles();
            _targetRotation = Quaternion::Euler(ClampAngle(e.x, -kMaxTilt, kMaxTilt), ClampAngle(e.y, -kMaxTilt, kMaxTilt),
                                                ClampAngle(e.z, -kMaxTilt, kMaxTilt));
        }
    }
    VerticesPinner::UpdateGroupOffset(groupId, offset);
}

void VerticesPinnerRotatable::UnpinGroup(int groupId) {
    if (groupId == _targetGroupId) {
        // A group that is still held is not promoted; the next PinGroup call picks the new target.
        _targetGroupId = -1;
        _targetRotation = Quaternion::Identity();
    }
    VerticesPinner::UnpinGroup(groupId);
}

void VerticesPinnerRotatable::LateTick() {
    auto* t = _rotationTransform.Get();
    if (!t) return;
    const Quaternion current = t->GetRotation();
    const float speed = current == Quaternion::Identity() ? _settings.rotationRecoverySpeed : _settings.rotationSpeed;
    // Each step covers a share of the turn that is left, so the motion slows as it nears the
    // target.
    t->SetRotation(Quaternion::Slerp(current, _targetRotation, speed * engine::Time::DeltaTime()));
}

void VerticesPinnerRotatable::Dispose() {
    // The tilt is written into a scene transform that this class only refers to, so it is taken
    // back at once here, with no later tick to ease it.
    if (auto* t = _rotationTransform.Get()) t->SetEulerAngles(Vector3::Zero());
}

}  // namespace Game::Care
