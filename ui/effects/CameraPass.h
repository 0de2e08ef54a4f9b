#pragma once
// A full-screen pass an effect component puts on a camera while it is enabled and takes off when it is
// disabled, so a switched-off effect costs the camera nothing.
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {
class Camera;
class Material;
class PostProcessPass;
}  // namespace engine

namespace UI::Effects {

class CameraPass {
public:
    using BeforeRender = std::function<void(const engine::Camera&)>;

    CameraPass() = default;
    CameraPass(const CameraPass&) = delete;
    CameraPass& operator=(const CameraPass&) = delete;
    ~CameraPass();

    // A missing camera or material logs a warning and draws nothing.
    void Attach(engine::Camera* camera, std::shared_ptr<engine::Material> material,
                BeforeRender beforeRender = nullptr);
    void Detach();
    bool IsAttached() const;

private:
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<engine::PostProcessPass> _pass;
};

}  // namespace UI::Effects
