/*
 * Turns the offset from head to target into a clamped head rotation and a small shift of the eyes,
 * once per frame.
 */
#include "pet/usertarget/QuorbelineLookAtRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternion.h"

namespace Game::UserTarget {

void QuorbelineLookAtRig::AddEye(engine::Transform* eye) {
    if (eye) _eyes.push_back({eye, eye->GetLocalPosition()});
}

void QuorbelineLookAtRig::LateUpdate() {
    auto* target = _target.Get();
    auto* head = _head.Get();
    if (!target || !head) return;
    // The direction in the pet's own frame, where +z faces the camera.
    const engine::Vector3 local = GetTransform()->InverseTransformPoint(target->GetPosition()) -
                                  GetTransform()->InverseTransformPoint(head->GetPosition());
    // Too short an offset has no usable direction to normalize.
    if (local.SqrMagnitude() < 1e-6f) return;
    const engine::Vector3 d = local.Normalized();
    constexpr float kToDeg = 57.2957795f;
    // The floor on d.z keeps the angle under 90 degrees for a target behind the pet. A direction
    // of (0.6, 0, 0.8) gives 36.9 degrees, cut to 14.
    const float yaw = std::clamp(std::atan2(d.x, std::max(d.z, 0.05f)) * kToDeg, -kMaxHeadYaw, kMaxHeadYaw);
    const float pitch = std::clamp(-std::asin(std::clamp(d.y, -1.0f, 1.0f)) * kToDeg, -kMaxHeadPitch, kMaxHeadPitch);
    // Multiplies onto the current pose, so it would add up over frames if the animator did not
    // rewrite it; the eyes start from their rest instead.
    head->SetLocalRotation(head->GetLocalRotation() * engine::Quaternion::Euler(pitch, yaw, 0));
    const engine::Vector3 slide(std::clamp(d.x, -1.0f, 1.0f) * kEyeTravel, std::clamp(d.y, -1.0f, 1.0f) * kEyeTravel, 0);
    for (auto& eye : _eyes)
        if (auto* t = eye.transform.Get()) t->SetLocalPosition(eye.rest + slide);
}

}  // namespace Game::UserTarget
