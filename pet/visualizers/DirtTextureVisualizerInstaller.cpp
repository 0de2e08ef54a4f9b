/*
 * Binds the mask variants, given only to DirtTextureVisualizer, and that visualizer as one
 * instance, also exposed as IDisposable and created without waiting to be resolved.
 */
#include "pet/visualizers/DirtTextureVisualizerInstaller.h"

#include "pet/visualizers/DirtTextureVisualizer.h"

namespace Game::Quorbeline::Visualizers {

void DirtTextureVisualizerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<DirtMaskVariants>().FromInstance(_maskVariants).WhenInjectedInto<DirtTextureVisualizer>();
    container.Bind<DirtTextureVisualizer, engine::IDisposable>().To<DirtTextureVisualizer>().AsSingle().NonLazy();
}

}  // namespace Game::Quorbeline::Visualizers
