/*
 * Ties the dirt templates, their spawner and the visualizer together by type; NonLazy builds the
 * visualizer without waiting for another object to request it.
 */
#include "pet/visualizers/DirtVisualizerInstaller.h"

#include "pet/visualizers/DirtVisualizer.h"

namespace Game::Quorbeline::Visualizers {

void DirtVisualizerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<DirtTemplates>().FromInstance(_dirtPrefabs).WhenInjectedInto<DirtSpawner>();
    container.Bind<DirtSpawner>().AsSingle();
    container.Bind<DirtVisualizer, engine::IDisposable>().To<DirtVisualizer>().AsSingle().NonLazy();
}

}  // namespace Game::Quorbeline::Visualizers
