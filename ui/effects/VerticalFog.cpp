/*
 * Hands the fog material a fresh inverse view-projection matrix on each draw of a camera pass,
 * which is attached on enable and detached on disable.
 */
#include "ui/effects/VerticalFog.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "ui/effects/EffectShaders.h"

namespace UI::Effects {

int VerticalFog::MatrixInvVP() {
    static const int id = engine::Shader::PropertyToID("_Matrix_Inv_VP");
    return id;
}

engine::Matrix4x4 VerticalFog::InverseViewProjection(const engine::Camera& camera) {
    return (camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix()).Inverse();
}

void VerticalFog::OnEnable() {
    EffectShaders::EnsureRegistered();
    if (!camera.Get()) camera = GetComponent<engine::Camera>();
    // The callback holds its own copies and not this component, so a material or camera assigned
    // later takes effect at the next enable.
    std::shared_ptr<engine::Material> target = material;
    engine::Ref<engine::Camera> source = camera;
    _pass.Attach(camera.Get(), material, [target, source](const engine::Camera& drawing) {
        const engine::Camera* from = source.Get() ? source.Get() : &drawing;
        target->SetMatrix(MatrixInvVP(), InverseViewProjection(*from));
    });
}

void VerticalFog::OnDisable() { _pass.Detach(); }

}  // namespace UI::Effects
