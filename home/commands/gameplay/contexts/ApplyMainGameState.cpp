/*
 * Loads the gameplay scene behind a loader alert, resets the root screens to the main screen,
 * removes the loader and announces the new state. Values injected into the command travel into the
 * scene through extra bindings handed to the scene load. The loader is queued first and removed
 * only after the screen reset, so it spans the whole switch.
 */
#include "home/commands/gameplay/contexts/ApplyMainGameState.h"

#include <string>

#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/main/MainScreen.h"
#include "ui/main/quorbeline/utils/QuorbelineGameplayCameraManager.h"
#include "ui/main/quorbeline/utils/ScreenGameplayCameraManagerInstaller.h"

namespace Game::Commands::Gameplay::Contexts {

using UI::Root::ScreensNavigator::Screens::Main::MainScreen;

void ApplyMainGameState::Inject(engine::Injector& in) {
    // These three are optional, so the command can be created without them.
    in.TryResolve(_navAction);
    in.TryResolve(_propertiesModification);
    in.TryResolve(_targetContextType);
    in.Resolve(_signalBus);
    in.Resolve(_scenesService);
    in.ResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    in.ResolveId(_alertsNavigator, Navigation::NavigatorsIds::RootAlerts);
}

engine::Task<> ApplyMainGameState::Execute() {
    const engine::Ref<Navigation::QueueScreen> loader(_alertsNavigator->Enqueue<UI::Loader::LoaderAlert>());
    // Named before the await: g++ 12 destroys a capturing lambda made inside a co_await expression twice.
    ::Services::Scenes::ExtraBindings extraBindings = [this](engine::Container& scene) {
        BindSceneExtras(scene);
    };
    // The callback refers to this command, which must therefore stay alive until the scene load
    // has used it.
    co_await _scenesService->LoadScene(std::string(SCENE_NAME), engine::LoadSceneMode::Single,
                                       std::move(extraBindings), ::Services::Scenes::ContainerMode::None,
                                       nullptr);
    _screensNavigator->ResetTo<MainScreen>(MainScreen::GetContextDecorator(_navAction));
    _alertsNavigator->Remove(loader.Get());
    // Fired last, so listeners are told only after the main screen was set and the loader's
    // removal was requested.
    _signalBus->Fire<::Services::StartScreens::MainGameStateAppliedSignal>();
}

void ApplyMainGameState::BindSceneExtras(engine::Container& sceneContainer) const {
    // Without a list nothing is bound under this id.
    if (_propertiesModification)
        sceneContainer.Bind<std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>>()
            .FromInstance(_propertiesModification)
            .WithId(std::string(INITIAL_IMPACT_ID));
    // Bound without a check, so the scene gets whatever the member holds when no context was
    // supplied.
    sceneContainer.BindValue(_targetContextType).WithId(std::string(INITIAL_CONTEXT_ID));
    using namespace UI::Root::ScreensNavigator::Screens::Quorbeline::Utils;
    sceneContainer.Install<ScreenGameplayCameraManagerInstaller<QuorbelineGameplayCameraManager>>();
}

}  // namespace Game::Commands::Gameplay::Contexts
