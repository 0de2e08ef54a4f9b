/*
 * Moves the rig and changes the orthographic size together, for a gap between two points or for a
 * single object. AnimateCamera and ZoomToObject only work out the target; MoveAndSize runs both
 * tweens and completes when both have.
 */
#include "minigames/plank/Behaviours/CameraController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Game::MiniGames::Plank::Behaviours {

void CameraController::Setup(engine::Camera* camera) { _camera = camera; }
engine::Camera* CameraController::GetCamera() const { return _camera.Get(); }

engine::Vector3 CameraController::ComputeCameraPosition(engine::Vector3 p1, engine::Vector3 p2, float d) const {
    const float h = GetTransform()->GetPosition().y;
    // The larger x difference marks a gap along x, framed towards +x; otherwise it is framed
    // towards -z. From (0, 0, 0) with d 10 the rig goes to x 6 in the first case and z -6 in the
    // second.
    if (std::abs(p1.x - p2.x) >= 0.1f) return {p1.x + 0.6f * d, h, p1.z};
    return {p1.x, h, p1.z - 0.6f * d};
}

engine::Task<> CameraController::MoveAndSize(engine::Vector3 position, float size) {
    auto move = engine::Tweens::Move(GetTransform(), position, MOVE_TIME);
    engine::TweenHandle zoom;
    if (engine::Camera* camera = _camera.Get()) {
        // The tween's callbacks run for a whole second, so they hold a Ref and check it.
        engine::Ref<engine::Camera> ref(camera);
        zoom = engine::Tweens::To([ref] { return ref ? ref->GetOrthographicSize() : 0.0f; },
                                  [ref](float s) {
                                      if (engine::Camera* c = ref.Get()) c->SetOrthographicSize(s);
                                  },
                                  size, MOVE_TIME)
                   .SetTarget(camera);
    }
    // Both tweens start together and last MOVE_TIME, so awaiting them in turn takes about one
    // second, not two.
    co_await move.AwaitCompletion();
    co_await zoom.AwaitCompletion();
}

engine::Task<> CameraController::AnimateCamera(engine::Vector3 p1, engine::Vector3 p2) {
    const float d = engine::Vector3::Distance(p1, p2);
    return MoveAndSize(ComputeCameraPosition(p1, p2, d), d + ADDITIONAL_VALUE_ORTHOSIZE_CAMERA);
}

engine::Task<> CameraController::ZoomToObject(engine::Transform* object) {
    // Without an object the rig stays where it is and only the size changes.
    if (!object) return MoveAndSize(GetTransform()->GetPosition(), SIZE_ZOOM_CAMERA);
    const engine::Vector3 o = object->GetPosition();
    return MoveAndSize({o.x, GetTransform()->GetPosition().y, o.z}, SIZE_ZOOM_CAMERA);
}

}  // namespace Game::MiniGames::Plank::Behaviours
