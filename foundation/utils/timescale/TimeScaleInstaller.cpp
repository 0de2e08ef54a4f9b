/*
 * Binds a single manager in the container and lets scene content set its scale. Both references
 * held here are weak, so the installer keeps neither the container nor the manager alive.
 */
#include "foundation/utils/timescale/TimeScaleInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/utils/timescale/TimeScaleManager.h"

namespace Utils::TimeScale {

void TimeScaleInstaller::InstallBindings(engine::Container& container) {
    _container = container.weak_from_this();
    container
        .Bind<TimeScaleManager, Game::Services::MiniGames::IPauseHandler,
              Game::Services::MiniGames::IResumeHandler>()
        .To<TimeScaleManager>()
        .AsSingle()
        .NonLazy();
}

void TimeScaleInstaller::UpdateTimeScale(float timeScale) {
    auto manager = _manager.lock();
    if (!manager) {
        // Reached on the first call or once the manager is gone; a disposed container is not asked
        // to resolve.
        if (auto container = _container.lock(); container && !container->IsDisposed()) {
            manager = container->Resolve<TimeScaleManager>();
            _manager = manager;
        }
    }
    if (!manager) {
        engine::Log::Warning("Time scale: no manager to update; its container is gone");
        return;
    }
    manager->SetTimeScale(timeScale);
}

}  // namespace Utils::TimeScale
