/*
 * Decides at scene start whether the map has a flow to play, then plays it as a coroutine. Start
 * picks by the map state, Run waits out the opening delay, and GetFlow saves the level, raises the
 * locker, moves the pet, presents the rewards and pops the map. The component can be destroyed
 * during a wait, so after one it is reached through a Ref and checked. OnDestroy cancels the waits
 * and lowers a locker still raised.
 */
#include "progression/levelmap/LevelMapFlowStarter.h"

#include <exception>
#include <optional>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/experience/IExperienceService.h"
#include "progression/levelmap/ITumboController.h"
#include "progression/levelmap/LevelMapFlowState.h"
#include "progression/levelmap/LevelMapScreen.h"
#include "progression/levelmap/LevelMapState.h"
#include "ui/kit/layout/UILocker.h"

namespace Game::LevelMap {

namespace {

// An absent service and a value that cannot be read as a bool both count as off, so a bad remote
// value cannot make Inject throw.
bool ReadFlag(const ::Services::RemoteConfig::IRemoteConfigService* config, const char* key) {
    if (!config) return false;
    try {
        return config->GetValue(key).BoolValue();
    } catch (const std::exception& e) {
        engine::Log::Error("LevelMapFlowStarter: \"{}\" cannot be read, taken as off: {}", key, e.what());
        return false;
    }
}

}  // namespace

void LevelMapFlowStarter::Inject(engine::Injector& in) {
    in.TryResolve(_levelsRewardsService);
    in.TryResolve(_remoteConfig);
    in.TryResolve(_tumboController);
    in.TryResolve(_experienceService);
    in.TryResolve(_mapState);
    in.TryResolve(_locker);
    in.TryResolveId(_points, LevelMapPoints::Id);
    in.TryResolveId(_mainStackNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolve(_presenterOpener);
    in.TryResolve(_store);
    // Read once, after the configuration is resolved; a value that changes later does not reach
    // this component.
    _showLevelMap = ReadFlag(_remoteConfig.get(), ShowLevelMapKey);
    _stayOnLevelMap = ReadFlag(_remoteConfig.get(), StayOnLevelMapKey);
}

void LevelMapFlowStarter::Start() {
    if (!_mapState) return;
    // Before the first-run flow is done there is no point to jump to and nothing to save.
    if (!_experienceService || _experienceService->Level() <= 0) return;
    // Default starts nothing and leaves _isFlowShown at its initial true, so the map counts as
    // ready at once.
    switch (_mapState->MapState()) {
        case LevelMapState::FirstEntry: Run(engine::Ref<LevelMapFlowStarter>(this), false).Forget(); break;
        case LevelMapState::LevelUp:
        case LevelMapState::MaxLevelUp: Run(engine::Ref<LevelMapFlowStarter>(this), true).Forget(); break;
        case LevelMapState::Default: break;
    }
}

void LevelMapFlowStarter::OnDestroy() {
    _cancellation.Cancel();
    ReleaseLocker();
}

// Static, with the Ref passed by value into the coroutine, so nothing here depends on `this`
// outliving the delay. The token is copied out first for the same reason: its source is a member.
engine::Task<> LevelMapFlowStarter::Run(engine::Ref<LevelMapFlowStarter> self, bool isLevelUp) {
    const engine::CancellationToken token = self.Get()->_cancellation.Token();
    co_await engine::Delay(StartDelay, engine::DelayType::Scaled, engine::Phase::Update, token);
    LevelMapFlowStarter* starter = self.Get();
    if (!starter || token.IsCancellationRequested()) co_return;
    co_await starter->GetFlow(isLevelUp);
}

engine::Task<> LevelMapFlowStarter::GetFlow(bool isLevelUp) {
    const int level = _experienceService->Level();
    const std::optional<engine::Vector3> target = _points ? _points->OfLevel(level) : std::nullopt;
    const std::shared_ptr<ITumboController> tumbo = _tumboController.lock();
    // Returns before the level is saved, so a later load finds the same difference in levels and
    // can try again.
    if (!target || !tumbo) {
        engine::Log::Error("LevelMapFlowStarter: no point or pet for level {}; no flow", level);
        co_return;
    }
    if (_store) _store->SetInt(LevelMapFlowState::SavedLevelKey, level);
    engine::Ref<LevelMapFlowStarter> self(this);
    const engine::CancellationToken token = _cancellation.Token();
    // Held in locals: the scene may go while the presenter shows, and the flow still has to finish there.
    const auto locker = _locker;
    const auto stack = _mainStackNavigator;
    const auto rewards = _levelsRewardsService;
    const auto presenter = _presenterOpener;
    const bool showLevelMap = _showLevelMap;
    const bool stay = _stayOnLevelMap;
    // Cleared only past the early return above; a missing point or pet therefore leaves it true.
    _isFlowShown = false;
    if (locker) {
        locker->Activate();
        _lockerRaised = true;
    }
    if (isLevelUp)
        co_await tumbo->JumpToLevel(*target, token);
    else
        co_await tumbo->Jump(*target, token);
    // The locker stays up through this pause, and without rewards to show there is no pause.
    if (showLevelMap) co_await engine::Delay(ShowRewardsDelay, engine::DelayType::Scaled, engine::Phase::Update, token);
    // Lowered before the presenter opens, or the player could not use it.
    if (LevelMapFlowStarter* me = self.Get()) me->ReleaseLocker();
    if (showLevelMap) {
        // Queued before Open, so the rewards are already waiting when the presenter appears. If
        // Open returns no task, the flow goes straight on to closing the map.
        if (rewards) rewards->EnqueueRewardConfigFromLevelRewards();
        if (presenter)
            if (std::optional<engine::SharedTask<>> presented = presenter->Open()) co_await *presented;
    }
    // Only the map itself: whatever else is on top (a level screen the player opened) stays.
    if (showLevelMap && !stay && stack &&
        dynamic_cast<UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapScreen*>(stack->GetCurrent()))
        stack->Pop();
    if (LevelMapFlowStarter* me = self.Get()) me->_isFlowShown = true;
}

// The flag makes a second call do nothing: after a finished flow OnDestroy comes here again and
// leaves the locker alone.
void LevelMapFlowStarter::ReleaseLocker() {
    // The locker is the root's: left raised by a flow cut short, it would block the whole game.
    if (_lockerRaised && _locker) _locker->Deactivate();
    _lockerRaised = false;
}

}  // namespace Game::LevelMap
