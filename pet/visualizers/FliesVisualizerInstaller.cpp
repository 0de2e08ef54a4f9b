/*
 * Limits the fly template to the visualizer and binds that visualizer once for use, per-frame
 * ticking and disposal, built without being requested.
 */
#include "pet/visualizers/FliesVisualizerInstaller.h"

namespace Game::Quorbeline::Visualizers {

void FliesVisualizerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<FlyTemplate>().FromInstance(_flyTemplate).WhenInjectedInto<FliesVisualizer>();
    container.Bind<FliesVisualizer, engine::IDisposable, engine::ITickable>()
        .To<FliesVisualizer>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Quorbeline::Visualizers
