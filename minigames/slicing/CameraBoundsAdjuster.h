#pragma once
// Places its object at the middle of one edge of the camera's view, `depth` in front of it: once when it
// starts, and every frame when `updateable`. The view's size is measured once and kept (later aspect changes
// are not followed); a camera measured at zero size (a minimised window) is measured again next time.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"

namespace Game::MiniGames::ZuvurOvezu {

class CameraBoundsAdjuster final : public engine::Component {
public:
    enum class Side : int { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    void Setup(engine::Camera* camera, float depth, Side side, bool updateable);
    void Adjust();
    engine::Vector2 GetCameraViewWorldSize();

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> _camera;
    float _depth = 10;
    Side _side = Side::Top;
    bool _updateable = false;
    bool _cameraViewSizeCalculated = false;
    engine::Vector2 _cameraViewSize;
};

}  // namespace Game::MiniGames::ZuvurOvezu
