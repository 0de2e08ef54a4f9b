#pragma once
// Opens the garden from the satiety screen: reports it, shows the loader, empties the root stack and loads
// the garden as the single scene. Callers do not await it; a press while it loads is ignored. A load that
// fails is logged, the main screen put back when the stack was already emptied, and the loader taken down.
// The satiety screen, below this library, reaches it as IGardenLoader.
#include <exception>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "contracts/minigames/garden/IGardenLoader.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/main/MainScreen.h"

namespace Game::MiniGames::Garden {

class GardenLoader final : public IGardenLoader {
public:
    static constexpr const char* SceneName = "Garden";
    static constexpr const char* GARDEN_SCENENAME = SceneName;

    void Inject(engine::Injector& in) {
        in.Resolve(_analyticsService);
        in.Resolve(_scenesService);
        in.ResolveId(_alertsNavigator, Navigation::NavigatorsIds::RootAlerts);
        in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    }

    bool IsLoading() const { return _isLoading; }

    engine::Task<> Load() override {
        if (_isLoading) co_return;
        _isLoading = true;
        _analyticsService->TrackEvent("garden", "open");
        const engine::Ref<Navigation::QueueScreen> loader(_alertsNavigator->Enqueue<UI::Loader::LoaderAlert>());
        bool emptied = false;
        try {
            if (_screensNavigator) {
                while (_screensNavigator->GetCurrent()) _screensNavigator->Pop();
                emptied = true;
            }
            co_await _scenesService->LoadScene(SceneName, engine::LoadSceneMode::Single);
        } catch (const std::exception& e) {
            engine::Log::Error("GardenLoader: the garden could not be loaded: {}", e.what());
            // The stack is empty and the home scene still there: without the main screen the player would
            // look at the scene with nothing to press.
            if (emptied && !_screensNavigator->GetCurrent())
                _screensNavigator->ResetTo<UI::Root::ScreensNavigator::Screens::Main::MainScreen>();
        }
        // Down either way: over the garden, or over the scene that stayed.
        _alertsNavigator->Remove(loader.Get());
        _isLoading = false;
    }

private:
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<Navigation::QueueNavigator> _alertsNavigator;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    bool _isLoading = false;
};

}  // namespace Game::MiniGames::Garden
