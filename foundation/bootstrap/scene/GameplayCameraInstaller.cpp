/*
 * Binds the camera on the installer's own object, and any adjuster beside it, under ids a subclass
 * can replace.
 */
#include "foundation/bootstrap/scene/GameplayCameraInstaller.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/DiError.h"
#include "engine/render/Camera.h"
#include "foundation/engine/screen/CameraAdjuster.h"

namespace Services::Bootstrap {

void GameplayCameraInstaller::InstallBindings(engine::Container& container) {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera)
        throw engine::DiError(std::string(CameraId()) + ": the installer's object has no camera to bind");
    // The id comes from a virtual method, so the garden's installer reuses this code under its own
    // name.
    container.Bind<engine::Camera>()
        .FromWeak(engine::Ref<engine::Camera>(camera).Weak())
        .WithId(std::string(CameraId()));
    // Optional, unlike the camera: without an adjuster nothing more is bound.
    if (auto* adjuster = GetComponent<Services::Screen::CameraAdjuster>())
        container.Bind<Services::Screen::CameraAdjuster>()
            .FromWeak(engine::Ref<Services::Screen::CameraAdjuster>(adjuster).Weak())
            .WithId(std::string(AdjusterId()));
}

}  // namespace Services::Bootstrap
