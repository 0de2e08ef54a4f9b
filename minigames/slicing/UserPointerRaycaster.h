#pragma once
// Screen points onto the pointer plane: a plane facing the camera at a fixed distance in front of it, fixed
// where the camera stood when the raycaster was made.
#include "engine/core/Object.h"
#include "engine/core/Plane.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
}

namespace Game::MiniGames::ZuvurOvezu {

class UserPointerRaycaster {
public:
    UserPointerRaycaster(engine::Camera* camera, float planeCameraDistance);
    engine::Vector3 Raycast(engine::Vector2 screenPos) const;

private:
    engine::Ref<engine::Camera> _camera;
    engine::Plane _raycastPlane;
};

}  // namespace Game::MiniGames::ZuvurOvezu
