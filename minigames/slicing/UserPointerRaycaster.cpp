/*
 * Builds the plane once from the camera's pose, then meets it with a fresh ray through the given
 * screen point on each call; without a camera the answer is a default vector.
 */
#include "minigames/slicing/UserPointerRaycaster.h"

#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Game::MiniGames::ZuvurOvezu {

UserPointerRaycaster::UserPointerRaycaster(engine::Camera* camera, float planeCameraDistance) : _camera(camera) {
    if (!camera) return;
    const engine::Transform* t = camera->GetTransform();
    // The normal is the reverse of the camera's forward axis, so the plane looks back at it.
    _raycastPlane = engine::Plane(-t->Forward(), t->GetPosition() + t->Forward() * planeCameraDistance);
}

engine::Vector3 UserPointerRaycaster::Raycast(engine::Vector2 screenPos) const {
    engine::Camera* camera = _camera.Get();
    if (!camera) return {};
    const engine::Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y, 0});
    float enter = 0;
    _raycastPlane.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

}  // namespace Game::MiniGames::ZuvurOvezu
