/*
 * Binds one visualizer under its own type, engine::IDisposable and engine::ITickable, the last for
 * the per-frame yawn check.
 */
#include "pet/visualizers/EnergyVisualizerInstaller.h"

#include "pet/visualizers/EnergyVisualizer.h"

namespace Game::Quorbeline::Visualizers {

void EnergyVisualizerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<EnergyVisualizer, engine::IDisposable, engine::ITickable>().To<EnergyVisualizer>().AsSingle().NonLazy();
}

}  // namespace Game::Quorbeline::Visualizers
