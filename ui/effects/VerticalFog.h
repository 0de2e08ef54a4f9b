#pragma once
// Height fog: the shader rebuilds each pixel's world position from the camera depth through
// "_Matrix_Inv_VP", refreshed from `camera` before every pass.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"
#include "ui/effects/CameraPass.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace UI::Effects {

class VerticalFog final : public engine::Component {
public:
    static int MatrixInvVP();

    // The camera of this object unless set.
    engine::Ref<engine::Camera> camera;
    std::shared_ptr<engine::Material> material;

    // GL samples render textures the way they were drawn, so the projection needs no flip for them.
    static engine::Matrix4x4 InverseViewProjection(const engine::Camera& camera);

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraPass _pass;
};

}  // namespace UI::Effects
