#include "app/demos/Demos.h"

#include "app/demos/RenderDemo.h"
#include "engine/scenes/SceneRegistry.h"

namespace app {

void RegisterDemoScenes() {
    engine::SceneRegistry::Register("render-demo", [](engine::SceneBuildContext&) { BuildRenderDemo(); });
}

}  // namespace app
