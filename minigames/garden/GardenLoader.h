#pragma once
// Opens the garden: reports it, shows the loader and loads the garden as the single scene. Callers do not
// await it; a load that fails is logged and the loader taken down, and the game stays where it was.
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"

namespace Navigation {
class QueueNavigator;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::Scenes {
class IScenesService;
}

namespace Game::MiniGames::Garden {

class GardenLoader {
public:
    static constexpr const char* SceneName = "Garden";

    void Inject(engine::Injector& in);
    engine::Task<> Load();

private:
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<Navigation::QueueNavigator> _alertsNavigator;
};

}  // namespace Game::MiniGames::Garden
