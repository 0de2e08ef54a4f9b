#pragma once
// A full-screen material applied to a camera's colour buffer after the camera has drawn. The material
// samples the image so far as "_MainTex" (with "_MainTex_TexelSize") and the camera's depth as
// "_CameraDepthTexture"; shaders usually include "FullScreen.glsl" for their vertex stage.
#include <memory>

#include "engine/render/Material.h"

namespace engine {

class PostProcessPass {
public:
    explicit PostProcessPass(std::shared_ptr<Material> material) : material_(std::move(material)) {}
    virtual ~PostProcessPass() = default;

    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
    // Disabled passes are skipped; a camera with none enabled draws straight to its target.
    bool IsEnabled() const { return enabled_ && material_ != nullptr; }
    void SetEnabled(bool e) { enabled_ = e; }

    // Runs before the pass draws, e.g. to update material values from the camera.
    virtual void OnBeforeRender(const class Camera&) {}

private:
    std::shared_ptr<Material> material_;
    bool enabled_ = true;
};

}  // namespace engine
