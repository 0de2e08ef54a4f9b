/*
 * Binds a single vibration service, so a switch set through either type holds for both.
 */
#include "foundation/app/vibration/VibrationServiceInstaller.h"

#include "foundation/app/vibration/VibrationService.h"

namespace Services::Vibration {

void VibrationServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IVibrationService, VibrationService>().To<VibrationService>().AsSingle();
}

}  // namespace Services::Vibration
