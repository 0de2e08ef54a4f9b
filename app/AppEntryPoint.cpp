/*
 * Runs the last stage of start-up as one detached coroutine. Inject subscribes to the bootstrap
 * signal, whose handler launches Run; Run applies the main state through ShowEntryScene and, only
 * if that succeeds, goes on to OpenAtStart. The lifetime source ties the coroutine to this object,
 * and the error handling depends on it to tell the object's own end from a real failure.
 */
#include "app/AppEntryPoint.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "app/AppEntryPointInstaller.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/bootstrap/ReportBootstrapFailure.h"
#include "contracts/home/commands/Command.h"
#include "foundation/navigation/Openers.h"
#include "home/commands/gameplay/contexts/ApplyMainGameState.h"

namespace app {

AppEntryPoint::~AppEntryPoint() {
    _lifetime.Cancel();
    LateDispose();
}

void AppEntryPoint::Inject(engine::Injector& in) {
    in.Resolve(_entrySceneName);
    // Optional, unlike the other values: an empty name means that nothing is opened after the main
    // state.
    in.TryResolveId(_openAtStart, AppEntryPointInstaller::kOpenAtStartId);
    in.Resolve(_signalBus);
    _container = in.GetContainer().weak_from_this();
    in.Resolve(_scenesService);
    in.Resolve(_remoteConfigService);
    _signalBus->Subscribe<Game::Services::Bootstrap::GameBootstrappedSignal>(
        this, &AppEntryPoint::AppBootstrappedHandler);
    _isSubscribed = true;
}

void AppEntryPoint::LateDispose() {
    // Runs at most once per subscription, though both the container and the destructor may call
    // it. Without an Inject the flag is false and the null bus is never touched.
    if (!std::exchange(_isSubscribed, false)) return;
    _signalBus->TryUnsubscribe<Game::Services::Bootstrap::GameBootstrappedSignal>(
        this, &AppEntryPoint::AppBootstrappedHandler);
}

void AppEntryPoint::AppBootstrappedHandler() {
    // Nobody awaits this task, so Run has to report its failures itself.
    Run().AttachTo(_lifetime.Token()).Forget();
}

engine::Task<> AppEntryPoint::Run() {
    try {
        co_await ShowEntryScene();
    } catch (const engine::OperationCanceledException&) {
        // Only the end of this routine's own lifetime (the entry point going away) is quiet.
        if (engine::Routines::CurrentLifetime().IsCancellationRequested()) throw;
        // Cancelled by anything else, the main state was never applied: the splash must say so.
        Services::Bootstrap::ReportBootstrapFailure(*_signalBus, "entry point", "ShowEntryScene",
                                                    std::current_exception());
        co_return;
    } catch (...) {
        Services::Bootstrap::ReportBootstrapFailure(*_signalBus, "entry point", "ShowEntryScene",
                                                    std::current_exception());
        // Returning here keeps the opener from running over a main state that was never applied.
        co_return;
    }
    if (!_openAtStart.empty()) co_await OpenAtStart();
}

engine::Task<> AppEntryPoint::OpenAtStart() {
    const Navigation::Openers::Entry* opener = Navigation::Openers::Find(_openAtStart);
    auto container = _container.lock();
    if (!opener || !container) {
        engine::Log::Error("No opener \"{}\" to run at start", _openAtStart);
        co_return;
    }
    engine::Log::Info("Opening \"{}\"", _openAtStart);
    Navigation::Openers::SetOpenedFrame(engine::Time::FrameCount());
    try {
        co_await opener->open(*container);
    } catch (const engine::OperationCanceledException& e) {
        // A cancellation that did not come from this object's end is logged like any other error.
        // The main state is already in place, so a failed opener is not reported as a bootstrap
        // failure.
        if (engine::Routines::CurrentLifetime().IsCancellationRequested()) throw;
        engine::Log::Error("The opener \"{}\" failed: {}", _openAtStart, e.what());
    } catch (const std::exception& e) {
        engine::Log::Error("The opener \"{}\" failed: {}", _openAtStart, e.what());
    }
}

engine::Task<> AppEntryPoint::ShowEntryScene() {
    // The strong pointer sits in the coroutine's frame and holds the container until the command
    // has finished.
    auto container = _container.lock();
    // Ends up in Run's catch-all handler and is reported as a failed bootstrap.
    if (!container) throw std::logic_error("the entry point's container is gone");
    auto command =
        Utils::Commands::Command::Create<Game::Commands::Gameplay::Contexts::ApplyMainGameState>(*container);
    co_await command->Execute();
}

}  // namespace app
