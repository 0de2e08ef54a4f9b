#include "app/AppEntryPoint.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/bootstrap/ReportBootstrapFailure.h"
#include "home/commands/Command.h"
#include "home/commands/gameplay/contexts/ApplyMainGameState.h"

namespace app {

AppEntryPoint::~AppEntryPoint() {
    _lifetime.Cancel();
    LateDispose();
}

void AppEntryPoint::Inject(engine::Injector& in) {
    in.Resolve(_entrySceneName);
    in.Resolve(_signalBus);
    _container = in.GetContainer().weak_from_this();
    in.Resolve(_scenesService);
    in.Resolve(_remoteConfigService);
    _signalBus->Subscribe<Game::Services::Bootstrap::GameBootstrappedSignal>(
        this, &AppEntryPoint::AppBootstrappedHandler);
    _isSubscribed = true;
}

void AppEntryPoint::LateDispose() {
    if (!std::exchange(_isSubscribed, false)) return;
    _signalBus->TryUnsubscribe<Game::Services::Bootstrap::GameBootstrappedSignal>(
        this, &AppEntryPoint::AppBootstrappedHandler);
}

void AppEntryPoint::AppBootstrappedHandler() {
    Run().AttachTo(_lifetime.Token()).Forget();
}

engine::Task<> AppEntryPoint::Run() {
    try {
        co_await ShowEntryScene();
    } catch (const engine::OperationCanceledException&) {
        throw;  // the entry point is going away: nothing to report
    } catch (...) {
        Services::Bootstrap::ReportBootstrapFailure(*_signalBus, "entry point", "ShowEntryScene",
                                                    std::current_exception());
    }
}

engine::Task<> AppEntryPoint::ShowEntryScene() {
    auto container = _container.lock();
    if (!container) throw std::logic_error("the entry point's container is gone");
    auto command =
        Utils::Commands::Command::Create<Game::Commands::Gameplay::Contexts::ApplyMainGameState>(*container);
    co_await command->Execute();
}

}  // namespace app
