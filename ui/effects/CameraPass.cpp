/*
 * Puts one post-process pass on a camera and takes the same one off again. The pass object is kept
 * so that the camera can be told which to remove, and an optional callback runs before each render
 * to refresh the material.
 */
#include "ui/effects/CameraPass.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessPass.h"

namespace UI::Effects {
namespace {

class CallbackPass final : public engine::PostProcessPass {
public:
    CallbackPass(std::shared_ptr<engine::Material> material, CameraPass::BeforeRender beforeRender)
        : PostProcessPass(std::move(material)), _beforeRender(std::move(beforeRender)) {}
    void OnBeforeRender(const engine::Camera& camera) override {
        if (_beforeRender) _beforeRender(camera);
    }

private:
    CameraPass::BeforeRender _beforeRender;
};

}  // namespace

CameraPass::~CameraPass() { Detach(); }

void CameraPass::Attach(engine::Camera* camera, std::shared_ptr<engine::Material> material,
                        BeforeRender beforeRender) {
    // Detaching first keeps this object to one pass at a time, and a failed attach leaves none
    // behind.
    Detach();
    if (!camera || !material) {
        engine::Log::Warning("A screen effect needs a camera and a material; it draws nothing");
        return;
    }
    _camera = camera;
    _pass = std::make_shared<CallbackPass>(std::move(material), std::move(beforeRender));
    camera->AddPostProcess(_pass);
}

void CameraPass::Detach() {
    // The camera may have been destroyed already; then there is just the pass to release.
    if (engine::Camera* camera = _camera.Get(); camera && _pass) camera->RemovePostProcess(_pass);
    _camera = {};
    _pass.reset();
}

bool CameraPass::IsAttached() const { return _pass != nullptr && _camera.Get() != nullptr; }

}  // namespace UI::Effects
