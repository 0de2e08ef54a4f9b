#pragma once
// Frames each gap: the rig moves to the point 60 % of the way across it, at its own height, and the
// orthographic view widens with the gap; a crate is zoomed on.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Game::MiniGames::Plank::Behaviours {

class CameraController final : public engine::Component {
public:
    static constexpr float ADDITIONAL_VALUE_ORTHOSIZE_CAMERA = 10;
    static constexpr float SIZE_ZOOM_CAMERA = 20;
    static constexpr float MOVE_TIME = 1;

    void Setup(engine::Camera* camera);
    engine::Camera* GetCamera() const;

    engine::Task<> AnimateCamera(engine::Vector3 position1, engine::Vector3 position2);
    engine::Task<> ZoomToObject(engine::Transform* object);
    engine::Vector3 ComputeCameraPosition(engine::Vector3 position1, engine::Vector3 position2, float distance) const;

private:
    engine::Task<> MoveAndSize(engine::Vector3 position, float size);

    engine::Ref<engine::Camera> _camera;
};

}  // namespace Game::MiniGames::Plank::Behaviours
