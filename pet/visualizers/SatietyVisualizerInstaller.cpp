/*
 * Binds a single satiety visualizer, also reachable as IDisposable; NonLazy creates it without
 * waiting for someone to resolve it.
 */
#include "pet/visualizers/SatietyVisualizerInstaller.h"

#include "pet/visualizers/SatietyVisualizer.h"

namespace Game::Quorbeline::Visualizers {

void SatietyVisualizerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<SatietyVisualizer, engine::IDisposable>().To<SatietyVisualizer>().AsSingle().NonLazy();
}

}  // namespace Game::Quorbeline::Visualizers
