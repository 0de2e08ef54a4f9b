/*
 * Puts the camera given to SetCamera into the container as a weak binding; SetCamera has to come
 * first, since InstallBindings throws without a camera.
 */
#include "ui/kit/layout/UICameraInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/DiError.h"
#include "engine/render/Camera.h"

namespace UI::Kit::Layout {

void UICameraInstaller::SetCamera(engine::Camera* camera) {
    _camera = camera;
}

void UICameraInstaller::InstallBindings(engine::Container& container) {
    if (!_camera.Get()) throw engine::DiError("the UI camera installer has no camera");
    container.Bind<engine::Camera>().FromWeak(_camera.Weak()).WithId(CameraId);
}

}  // namespace UI::Kit::Layout
