#pragma once
// The player's game tasks: restored from the save at start-up, a new set once every task of the set is
// completed and claimed, set and daily task replaced at the remote reset hour, every task's progress and
// completion relayed as signals, experience (and two soaps for the daily task) paid through the reward
// presenter on a claim, and analytics under "game_task".
//
// The reset countdown follows the wall clock: it is set from the stored moment at start-up and whenever
// the app regains focus, and a reset whose moment passed meanwhile runs once then.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/saving/ISavingService.h"
#include "foundation/utils/timer/Timer.h"
#include "progression/gametasks/GameTasksGenerator.h"
#include "progression/gametasks/GameTasksRewardsPresenter.h"
#include "progression/gametasks/tasks/GameTaskTypeNames.h"

namespace Game::Services::GameTasks {

namespace Descriptions {
class GameTasksDescriptionsSetConfig;
}

class GameTasksService final : public IGameTasksService {
public:
    using GameTask = Game::GameTasks::GameTask;
    using TaskList = std::vector<std::shared_ptr<GameTask>>;

    static constexpr const char* ANALYTICS_CATEGORY = "game_task";
    static constexpr const char* kTasksKey = "GAME_TASKS_SERVICE/TASKS";
    static constexpr const char* kTasksRewardedKey = "GAME_TASKS_SERVICE/TASKS_REWARDED";
    static constexpr const char* kDailyTaskKey = "GAME_TASKS_SERVICE/DAILY_TASK";
    static constexpr const char* kDailyTaskRewardedKey = "GAME_TASKS_SERVICE/DAILY_TASK_REWARDED";
    static constexpr const char* kResetDateKey = "GAME_TASKS_SERVICE/RESET_DATE";
    static constexpr const char* kCompletedTasksCountKey = "COMPLETED_TASKS_COUNT";
    static constexpr const char* kClaimedTasksCountKey = "CLAIMED_TASKS_COUNT";
    static constexpr int kDefaultResetHour = 10;

    ~GameTasksService() override;
    void Inject(engine::Injector& in);

    bool IsInitialized() const override { return _isInitialized; }
    const TaskList& Tasks() const override;
    const std::vector<bool>& IsTasksRewarded() const override;
    int TaskXP() const override { return _taskXP; }
    std::shared_ptr<GameTask> DailyTask() const override;
    bool IsDailyTaskRewarded() const override;
    int DailyTaskXP() const override { return _dailyTaskXP; }
    std::shared_ptr<Utils::Timers::Timer> ResettingTimer() const override { return _resettingTimer; }
    engine::DateTime ResettingDateTime() const override;

    void Bootstrap() override;
    engine::Task<bool> TryClaimTaskReward(std::shared_ptr<GameTask> task) override;
    engine::Task<bool> TryClaimDailyTaskReward() override;
    bool IsTaskRewardClaimed(const GameTask& task) const override;
    bool IsDailyTaskRewardClaimed() const override { return IsDailyTaskRewarded(); }
    void TrackTaskEvent(const std::string& action, const GameTask* task) override;
    using IGameTasksService::TrackTaskEvent;

    // The next reset after now at the given hour, never less than an hour ahead.
    static engine::DateTime GetNextResetTime(const engine::DateTime& now, int resetHour);

private:
    void InitializeTasks();
    void SetupResetTimer();
    void HandleResetTime();
    void HandleAppStateChange(const ::Services::AppState::AppStateChangeSignal& signal);
    void AssignNewTasksSet(bool assignDailyTask);
    void StartTask(const std::shared_ptr<GameTask>& task);
    void StopTask(const std::shared_ptr<GameTask>& task);
    void HandleTaskUpdate(GameTask* const& task);
    void HandleTaskComplete(GameTask* const& task);
    std::shared_ptr<GameTask> Find(const GameTask* task) const;
    int IndexOf(const GameTask* task) const;
    void FitRewardedList();
    void CountClaim();
    nlohmann::ordered_json TaskParameters(const GameTask* task) const;
    engine::DateTime Now() const;

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Services::Saving::ISavingService> _savingService;
    std::shared_ptr<LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<GameTasksGenerator> _generator;
    std::shared_ptr<GameTasksRewardsPresenter> _rewardsPresenter;
    std::shared_ptr<Descriptions::GameTasksDescriptionsSetConfig> _descriptions;
    std::shared_ptr<engine::IClock> _clock;
    std::shared_ptr<engine::KeyValueStore> _store;

    std::shared_ptr<::Services::Saving::ISaveContainer<TaskList>> _tasksPackage;
    std::shared_ptr<::Services::Saving::ISaveContainer<std::vector<bool>>> _tasksRewardedPackage;
    std::shared_ptr<::Services::Saving::ISaveContainer<std::shared_ptr<GameTask>>> _dailyTaskPackage;
    std::shared_ptr<::Services::Saving::ISaveContainer<bool>> _dailyTaskRewardedPackage;
    std::shared_ptr<::Services::Saving::ISaveContainer<engine::DateTime>> _resetDatePackage;

    int _taskXP = 50;
    int _dailyTaskXP = 150;
    int _resetHour = kDefaultResetHour;
    std::shared_ptr<Utils::Timers::Timer> _resettingTimer;
    bool _isInitialized = false;
    bool _subscribed = false;
};

}  // namespace Game::Services::GameTasks
