/*
 * Supplies look targets from a fixed point, a followed transform or a screen position. The first
 * two can pass their point through the gameplay camera to place it at a set distance in front of
 * it.
 */
#include "pet/usertarget/providers/PositionTargetProvider.h"

#include <string_view>

namespace Game::UserTarget::Providers {

namespace {
constexpr std::string_view kGameplayCameraId = "GameplayCamera";

// With no camera the reference stays empty: CameraRelative then returns its input unchanged and
// the screen provider claims nothing.
engine::Ref<engine::Camera> ResolveCamera(engine::Injector& in) {
    std::shared_ptr<engine::Camera> camera;
    in.TryResolveId(camera, kGameplayCameraId);
    return engine::Ref<engine::Camera>(camera);
}
}  // namespace

void PositionTargetProvider::Inject(engine::Injector& in) { _gameplayCamera = ResolveCamera(in); }

engine::Vector3 PositionTargetProvider::CameraRelative(engine::Vector3 position) const {
    auto* camera = _gameplayCamera.Get();
    if (!camera) return position;
    engine::Vector3 screen = camera->WorldToScreenPoint(position);
    // Dropping the depth keeps only where the point appears on screen; the offset along Forward
    // then sets the new depth.
    screen.z = 0;
    return camera->ScreenToWorldPoint(screen) + camera->GetTransform()->Forward() * CameraRelativeOffset;
}

// Converts once and stores the result, so later camera movement does not shift a fixed point.
void PositionTargetProvider::SetTargetPos(engine::Vector3 position, bool cameraRelative) {
    targetPosition = cameraRelative ? CameraRelative(position) : position;
}

// The position is written even when inactive; callers must go by the return value.
bool PositionTargetProvider::TryGetTarget(engine::Vector3& targetPos) {
    targetPos = targetPosition;
    return _isActive;
}

void TransformTargetProvider::SetTargetTransform(engine::Transform* target, bool cameraRelative) {
    _targetTransform = target;
    _isCameraRelative = cameraRelative;
    _isActive = target != nullptr;
}

bool TransformTargetProvider::TryGetTarget(engine::Vector3& targetPos) {
    auto* target = _targetTransform.Get();
    if (!target) {
        targetPos = {};
        return false;
    }
    // Reads the transform again on each call, so a moving object is followed and the conversion
    // uses the camera as it is now.
    SetTargetPos(target->GetPosition(), _isCameraRelative);
    targetPos = targetPosition;
    return true;
}

void ScreenPositionTargetProvider::Inject(engine::Injector& in) { _gameplayCamera = ResolveCamera(in); }

bool ScreenPositionTargetProvider::TryGetTarget(engine::Vector3& targetPos) {
    auto* camera = _gameplayCamera.Get();
    // Leaves targetPos untouched on failure, unlike the transform provider, which zeroes it.
    if (!_isActive || !camera) return false;
    targetPos = camera->ScreenToWorldPoint({_screenPos.x, _screenPos.y, 0});
    return true;
}

}  // namespace Game::UserTarget::Providers
