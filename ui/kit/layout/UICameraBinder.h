#pragma once
// Draws the canvas of its object through the interface camera, at a plane distance.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace UI::Kit::Layout {

class UICameraBinder final : public engine::Component {
public:
    void Setup(engine::Camera* camera, float planeDistance = 100);
    void Awake() override;

private:
    engine::Ref<engine::Camera> _camera;
    float _planeDistance = 100;
};

}  // namespace UI::Kit::Layout
