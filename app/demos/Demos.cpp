/*
 * Ties the scene names given on the command line to the builders of the four demos.
 */
#include "app/demos/Demos.h"

#include "app/demos/EffectsDemo.h"
#include "app/demos/KitDemo.h"
#include "app/demos/RenderDemo.h"
#include "app/demos/UiDemo.h"
#include "engine/scenes/SceneRegistry.h"

namespace app {

void RegisterDemoScenes() {
    // The render demo takes nothing from the context; the other three get the address of its
    // container, which they use to look up settings and services.
    engine::SceneRegistry::Register("render-demo", [](engine::SceneBuildContext&) { BuildRenderDemo(); });
    engine::SceneRegistry::Register("kit-demo",
                                    [](engine::SceneBuildContext& c) { BuildKitDemo(&c.container); });
    engine::SceneRegistry::Register("effects-demo",
                                    [](engine::SceneBuildContext& c) { BuildEffectsDemo(&c.container); });
    engine::SceneRegistry::Register("ui-demo",
                                    [](engine::SceneBuildContext& c) { BuildUiDemo(&c.container); });
}

}  // namespace app
