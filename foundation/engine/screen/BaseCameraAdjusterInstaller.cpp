/*
 * Sets up the manager that resizes the scene's camera, together with the two values it is injected
 * with. The adjuster is bound weakly, as the manager asks for it.
 */
#include "foundation/engine/screen/BaseCameraAdjusterInstaller.h"

#include "engine/di/DiError.h"
#include "foundation/engine/screen/CameraAdjustingManager.h"

namespace Services::Screen {

void BaseCameraAdjusterInstaller::InstallBindings(engine::Container& container) {
    CameraAdjuster* adjuster = Adjuster();
    if (!adjuster) throw engine::DiError("the camera adjuster installer has no adjuster to drive");
    container.Bind<CameraAdjuster>()
        .FromWeak(engine::Ref<CameraAdjuster>(adjuster).Weak())
        .WhenInjectedInto<CameraAdjustingManager>();
    // The condition keeps this plain float from being injected into other classes.
    container.BindValue(_targetSize).WhenInjectedInto<CameraAdjustingManager>();
    container.Bind<CameraAdjustingManager>().AsSingle().NonLazy();
}

}  // namespace Services::Screen
