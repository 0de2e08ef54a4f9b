/*
 * Opens the garden scene behind the loader alert. Load uses the services and the alert queue
 * without null checks, so Inject has to run first.
 */
#include "minigames/garden/GardenLoader.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "sdk/analytics/IAnalyticsService.h"
#include "ui/loader/LoaderAlert.h"

namespace Game::MiniGames::Garden {

void GardenLoader::Inject(engine::Injector& in) {
    in.Resolve(_analyticsService);
    in.Resolve(_scenesService);
    in.ResolveId(_alertsNavigator, Navigation::NavigatorsIds::RootAlerts);
}

engine::Task<> GardenLoader::Load() {
    _analyticsService->TrackEvent("garden", "open");
    // Queued before the first await, so the alert covers the whole wait for the scene.
    _alertsNavigator->Enqueue<UI::Loader::LoaderAlert>();
    try {
        co_await _scenesService->LoadScene(SceneName, engine::LoadSceneMode::Single);
    } catch (const std::exception& e) {
        // The error ends here: the loader below still comes down, and whoever awaits Load sees it
        // complete normally.
        engine::Log::Error("GardenLoader: the garden could not be loaded: {}", e.what());
    }
    // Down either way: over the garden, or over the scene that stayed.
    if (_alertsNavigator->GetQueueSize() > 0) _alertsNavigator->Dequeue();
}

}  // namespace Game::MiniGames::Garden
