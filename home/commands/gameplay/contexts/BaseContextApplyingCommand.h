#pragma once
// What every switch to a context does: count it, maybe offer an interstitial (remotely configured), then
// show the context's screen on the home scene's need-screen stack. The concrete commands add their scene
// work. Switches of one home scene run one at a time (ContextCommandsQueue).
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/home/commands/Command.h"
#include "contracts/home/contexts/ContextType.h"

namespace engine {
class SignalBus;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::AppSession {
class IAppSessionService;
}
namespace Game::Services::GameStats {
class IGameStatsService;
}

namespace Game::Commands::Gameplay::Contexts {

class ContextCommandsQueue;

class BaseContextApplyingCommand : public Utils::Commands::Command,
                                   public std::enable_shared_from_this<BaseContextApplyingCommand> {
public:
    void Inject(engine::Injector& in);

    BaseContextApplyingCommand& SetActivationFlag(bool isActivated) {
        _isContextActivated = isActivated;
        return *this;
    }
    engine::Task<> Execute() final;
    virtual Game::Contexts::ContextController::ContextType GameContextPropertyType() const = 0;

protected:
    BaseContextApplyingCommand() = default;

    // The command's own steps, run in its turn.
    virtual engine::Task<> Apply() = 0;

    template <class TScreen>
    engine::Task<TScreen*> NavigateTo(Navigation::ContextDecorator contextDecorator = {}) {
        co_await BeforeNavigation();
        engine::Ref<Navigation::StackScreen> previous(_navigator->GetCurrent());
        TScreen* screen = previous ? _navigator->template ReplaceWith<TScreen>(contextDecorator)
                                   : _navigator->template ResetTo<TScreen>(contextDecorator);
        // The screen left goes first: a sub-context screen offers its interstitial and unloads its scene.
        co_await WaitUntilGone(previous);
        co_return screen;
    }

    static engine::Task<> WaitUntilGone(engine::Ref<Navigation::StackScreen> screen);
    void LazyInitialize();
    bool ShouldShowInter() const;

    std::shared_ptr<engine::Container> _container;

private:
    // Counts the switch, marks the context active and offers the interstitial when it is due.
    engine::Task<> BeforeNavigation();

    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<Navigation::StackNavigator> _navigator;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::AppSession::IAppSessionService> _appSessionService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::GameStats::IGameStatsService> _gameStatsService;
    std::shared_ptr<ContextCommandsQueue> _queue;
    int _interPerContextChange = 0;
    int _interAfterContextChange = 0;
    int _sessionNumber = 0;
    bool _wasNotInitialized = false;
    bool _isContextActivated = false;
    bool _interAfterContextActivity = false;
};

}  // namespace Game::Commands::Gameplay::Contexts
