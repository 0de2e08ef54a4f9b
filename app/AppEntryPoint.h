#pragma once
// On GameBootstrappedSignal, puts the game into its main state: the home scene under the loader, then the
// main screen; then runs the opener asked for at start (`pet --open NAME`), if any.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/Container.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace app {

class AppEntryPoint final : public engine::ILateDisposable {
public:
    AppEntryPoint() = default;
    ~AppEntryPoint() override;
    AppEntryPoint(const AppEntryPoint&) = delete;
    AppEntryPoint& operator=(const AppEntryPoint&) = delete;

    // Subscribes to GameBootstrappedSignal. The scene to load is the main-state command's choice, so the
    // entry scene name, the scenes service and the remote configuration are only held.
    void Inject(engine::Injector& in);
    void LateDispose() override;

private:
    // Fire-and-forget. A failure is logged and reported by BootstrapFailedSignal.
    void AppBootstrappedHandler();
    engine::Task<> ShowEntryScene();
    engine::Task<> OpenAtStart();
    engine::Task<> Run();

    std::string _entrySceneName;
    std::string _openAtStart;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::weak_ptr<engine::Container> _container;  // its own container owns it
    std::shared_ptr<Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    bool _isSubscribed = false;
    engine::CancellationSource _lifetime;
};

}  // namespace app
