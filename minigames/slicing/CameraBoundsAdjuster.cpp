/*
 * Pins an object to an edge of an orthographic view by offsetting from the view's centre along the
 * camera's own axes, so a rotated camera works too. Setup must come before Start, which makes the
 * first placement; without a camera Adjust leaves the object where it is.
 */
#include "minigames/slicing/CameraBoundsAdjuster.h"

#include "engine/core/Transform.h"

namespace Game::MiniGames::ZuvurOvezu {

// Only stores the settings: the object does not move until the next Adjust, and a view size
// already measured is kept.
void CameraBoundsAdjuster::Setup(engine::Camera* camera, float depth, Side side, bool updateable) {
    _camera = camera;
    _depth = depth;
    _side = side;
    _updateable = updateable;
}

engine::Vector2 CameraBoundsAdjuster::GetCameraViewWorldSize() {
    if (_cameraViewSizeCalculated) return _cameraViewSize;
    engine::Camera* camera = _camera.Get();
    if (!camera) return {};
    // The orthographic size is half the view's height: size 5 with aspect 0.5 gives a view 10 high
    // and 5 wide.
    const float height = 2 * camera->GetOrthographicSize();
    const engine::Vector2 size{height * camera->GetAspect(), height};
    // A view with no area is a window that is not there yet: measure again next time.
    if (size.x > 0 && size.y > 0) {
        _cameraViewSize = size;
        _cameraViewSizeCalculated = true;
    }
    return size;
}

void CameraBoundsAdjuster::Adjust() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const engine::Transform* view = camera->GetTransform();
    const engine::Vector2 size = GetCameraViewWorldSize();
    // Edges lie half the view's size from this centre: in a view 10 high and 5 wide, Top is 5 up
    // and Left is 2.5 to the left.
    const engine::Vector3 centre = view->GetPosition() + view->Forward() * _depth;
    engine::Vector3 at = centre;
    switch (_side) {
        case Side::Top: at = centre + view->Up() * (size.y / 2); break;
        case Side::Bottom: at = centre - view->Up() * (size.y / 2); break;
        case Side::Left: at = centre - view->Right() * (size.x / 2); break;
        case Side::Right: at = centre + view->Right() * (size.x / 2); break;
    }
    GetTransform()->SetPosition(at);
}

void CameraBoundsAdjuster::Start() { Adjust(); }

void CameraBoundsAdjuster::Update() {
    if (_updateable) Adjust();
}

}  // namespace Game::MiniGames::ZuvurOvezu
