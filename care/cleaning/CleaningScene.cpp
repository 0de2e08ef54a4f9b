#include "care/cleaning/CleaningScene.h"

#include <memory>

#include "care/cleaning/CleaningInstaller.h"
#include "care/cleaning/CleaningToolController.h"
#include "care/cleaning/TweezersArt.h"
#include "care/squishing/SquishingInstaller.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/visualizers/DirtSpotPicker.h"

namespace Game::Care::Cleaning {

void CleaningScene::Build(engine::SceneBuildContext& context) {
    auto art = context.container.TryResolve<TweezersArt>();
    if (!art) art = TweezersArt::Load(engine::App::Current().Extension<engine::AssetCatalog>().Root());
    auto* tools = engine::GameObject::Create("CleaningTools");
    CleaningToolController* tweezers = art->Create(tools->GetTransform());
    // The plain pinner: a tilting body would move the space the detach test measures in.
    context.container.Install<SquishingInstaller>();
    // The pieces come off the home scene's pet: without it (or its spot picker) nothing can be cleaned,
    // and the scene stays a backdrop rather than failing the switch.
    if (!context.container.TryResolve<Quorbeline::QuorbelineInstance>() ||
        !context.container.TryResolve<Quorbeline::Visualizers::DirtSpotPicker>()) {
        engine::Log::Error("The cleaning scene has nothing to clean: no pet or no dirt spot picker is bound");
        return;
    }
    context.container.Install(
        CleaningInstaller(engine::Ref<CleaningToolController>(tweezers), context.scene.LifetimeToken()));
}

}  // namespace Game::Care::Cleaning
