/*
 * Binds the button given to SetButton as a single weakly held instance, and throws
 * std::logic_error when there is none.
 */
#include "ui/main/CustomizationButtonInstaller.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "ui/main/CustomizationButton.h"

void CustomizationButtonInstaller::InstallBindings(engine::Container& container) {
    if (!_customizationButton) throw std::logic_error("CustomizationButtonInstaller: no button to bind");
    container.Bind<CustomizationButton>().FromWeak(_customizationButton.Weak()).AsSingle();
}
