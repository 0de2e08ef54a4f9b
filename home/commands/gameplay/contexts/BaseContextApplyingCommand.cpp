/*
 * Runs a context switch through the home scene's queue, or at once when none is bound. A concrete
 * command's Apply calls NavigateTo, which first comes to BeforeNavigation here: that reads the
 * settings, counts the switch, marks the context active and waits for an interstitial if one is
 * due. Only then is the screen replaced and the old one waited for, so scene work written after
 * NavigateTo starts with the old screen gone.
 */
#include "home/commands/gameplay/contexts/BaseContextApplyingCommand.h"

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Delay.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "home/commands/gameplay/contexts/ContextCommandsQueue.h"
#include "home/contexts/ContextTypeNames.h"
#include "pet/stats/IGameStatsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Commands::Gameplay::Contexts {

void BaseContextApplyingCommand::Inject(engine::Injector& in) {
    _container = in.GetContainer().shared_from_this();
    in.Resolve(_adsMonetizationService);
    in.ResolveId(_navigator, Navigation::NavigatorsIds::Quorbeline);
    in.Resolve(_remoteConfigService);
    in.Resolve(_appSessionService);
    in.TryResolve(_signalBus);
    in.Resolve(_gameStatsService);
    in.TryResolve(_queue);
}

engine::Task<> BaseContextApplyingCommand::Execute() {
    if (!_queue) {
        co_await Apply();
        co_return;
    }
    // Kept alive in the queue: its caller may be gone before its turn ends.
    auto self = shared_from_this();
    std::function<engine::Task<>()> work = [self] { return self->Apply(); };
    co_await _queue->Run(std::move(work));
}

engine::Task<> BaseContextApplyingCommand::WaitUntilGone(engine::Ref<Navigation::StackScreen> screen) {
    // The lambda refers to the coroutine's own parameter, which lives until the wait ends.
    auto gone = [&screen] { return !screen; };
    co_await engine::WaitUntil(gone);
}

void BaseContextApplyingCommand::LazyInitialize() {
    _interPerContextChange = static_cast<int>(_remoteConfigService->GetValue("interEachContextSwitch").LongValue());
    const auto first =
        static_cast<int>(_remoteConfigService->GetValue("firstSessionInterAfterContextsSwitch").LongValue());
    const auto follow =
        static_cast<int>(_remoteConfigService->GetValue("followSessionInterAfterContextsSwitch").LongValue());
    _interAfterContextActivity = _remoteConfigService->GetValue("interAfterContextActivity").BoolValue();
    _sessionNumber = _appSessionService->GetSessionNumber();
    _interAfterContextChange = _sessionNumber == 1 ? first : follow;
    _wasNotInitialized = true;
}

// Counts from the first due switch: with _interAfterContextChange 3 and _interPerContextChange 2,
// switches 3, 5 and 7 give d = 0, 2 and 4 and are due, while 4 gives 1 and is not.
bool BaseContextApplyingCommand::ShouldShowInter() const {
    const int n = _gameStatsService->CurrentSessionContextChangeCount();
    if (_interAfterContextActivity && !_isContextActivated) return false;
    const int d = n - _interAfterContextChange;
    if (d < 0) return false;
    // Zero means one offer per session, and must be caught before the modulo below.
    if (_interPerContextChange == 0) return d == 0;
    return d % _interPerContextChange == 0;
}

engine::Task<> BaseContextApplyingCommand::BeforeNavigation() {
    if (!_wasNotInitialized) LazyInitialize();
    // Counted before the check, so the session's first switch is number 1.
    _gameStatsService->IncrementContextChangeCount();
    _gameStatsService->SetActiveContext(GameContextPropertyType());
    if (ShouldShowInter()) {
        const std::string placement =
            "contextChangedTo" + std::string(Game::Contexts::ContextController::ContextTypeNames::NameOf(
                                     GameContextPropertyType()));
        co_await _adsMonetizationService->TryShowInterstitial(placement);
    }
}

}  // namespace Game::Commands::Gameplay::Contexts
