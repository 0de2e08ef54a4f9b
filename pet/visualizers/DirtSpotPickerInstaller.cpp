/*
 * Binds DirtSpotPicker as a single instance, so those who resolve it from this container share one
 * record.
 */
#include "pet/visualizers/DirtSpotPickerInstaller.h"

#include "pet/visualizers/DirtSpotPicker.h"

namespace Game::Quorbeline::Visualizers {

void DirtSpotPickerInstaller::InstallBindings(engine::Container& container) { container.Bind<DirtSpotPicker>().AsSingle(); }

}  // namespace Game::Quorbeline::Visualizers
