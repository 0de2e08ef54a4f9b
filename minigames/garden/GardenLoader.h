#pragma once
// Opens the garden: reports it, shows the loader and loads the garden as the single scene. Callers do not
// await it; a load that fails is logged and the loader taken down, and the game stays where it was.
// Header-only, so that the satiety screen, below this library, can open the garden.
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
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "ui/loader/LoaderAlert.h"

namespace Game::MiniGames::Garden {

class GardenLoader final : public IGardenLoader {
public:
    static constexpr const char* SceneName = "Garden";

    void Inject(engine::Injector& in) {
        in.Resolve(_analyticsService);
        in.Resolve(_scenesService);
        in.ResolveId(_alertsNavigator, Navigation::NavigatorsIds::RootAlerts);
    }

    engine::Task<> Load() override {
        _analyticsService->TrackEvent("garden", "open");
        _alertsNavigator->Enqueue<UI::Loader::LoaderAlert>();
        try {
            co_await _scenesService->LoadScene(SceneName, engine::LoadSceneMode::Single);
        } catch (const std::exception& e) {
            engine::Log::Error("GardenLoader: the garden could not be loaded: {}", e.what());
        }
        // Down either way: over the garden, or over the scene that stayed.
        if (_alertsNavigator->GetQueueSize() > 0) _alertsNavigator->Dequeue();
    }

private:
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<Navigation::QueueNavigator> _alertsNavigator;
};

}  // namespace Game::MiniGames::Garden
