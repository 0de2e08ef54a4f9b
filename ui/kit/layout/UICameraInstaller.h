/*
 * Declares a component that is also a container installer and keeps its camera in a Ref.
 */
#pragma once
// Publishes the interface camera under the id "UICamera".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Installer.h"

namespace engine {
class Camera;
}

namespace UI::Kit::Layout {

class UICameraInstaller final : public engine::Component, public engine::Installer {
public:
    // InstallBindings registers the camera with this id, so changing it changes the binding's key.
    static constexpr const char* CameraId = "UICamera";

    void SetCamera(engine::Camera* camera);
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace UI::Kit::Layout
