/*
 * Binds a single mood visualizer, also as engine::IDisposable, and has it built without waiting
 * for a request.
 */
#include "pet/visualizers/MoodVisualizerInstaller.h"

#include "pet/visualizers/MoodVisualizer.h"

namespace Game::Quorbeline::Visualizers {

void MoodVisualizerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<MoodVisualizer, engine::IDisposable>().To<MoodVisualizer>().AsSingle().NonLazy();
}

}  // namespace Game::Quorbeline::Visualizers
