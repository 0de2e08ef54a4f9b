/*
 * Moves tasks from assignment through completion to claim, keeping the set, a parallel list of
 * claimed flags, the daily task with its flag and the next reset moment in save packages. Inject
 * must come before Bootstrap, which fetches the packages, restores or generates the tasks and
 * starts the reset timer. Task callbacks arrive here as raw pointers, are matched to the held
 * tasks and leave as signals. A claim sets its flag first, then enqueues and presents the reward,
 * then signals. The timer and a regained focus share one reset of set and daily task.
 */
#include "progression/gametasks/GameTasksService.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/GameTasksResetSignal.h"
#include "contracts/progression/gametasks/signals/NewGameTasksAssignedSignal.h"
#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "engine/core/Log.h"
#include "progression/gametasks/descriptions/GameTasksDescriptionsSetConfig.h"

namespace Game::Services::GameTasks {

namespace Signals = Game::GameTasks::Signals;
namespace Rewards = Game::Progression::LevelRewards;
using Utils::Events::Listener;

namespace {
// A stored reset further ahead than a day and a margin was written under a clock set forward since.
constexpr double kMaxResetAheadSeconds = 26 * 3600.0;
}  // namespace

// The timer, the bus and the tasks are shared and may outlive the service, while their listeners
// point back at it, so they are detached here. The null checks cover a service destroyed before
// Bootstrap ran.
GameTasksService::~GameTasksService() {
    if (_resettingTimer) {
        _resettingTimer->RemoveOnTimeIsUpListener(Listener<>(this, &GameTasksService::HandleResetTime));
        if (auto container = _container.lock()) container->RemoveTickable(*_resettingTimer);
    }
    if (_signalBus && _subscribed)
        _signalBus->TryUnsubscribe<::Services::AppState::AppStateChangeSignal>(
            this, &GameTasksService::HandleAppStateChange);
    if (_tasksPackage)
        for (const auto& task : _tasksPackage->GetItem()) StopTask(task);
    if (_dailyTaskPackage) StopTask(_dailyTaskPackage->GetItem());
}

void GameTasksService::Inject(engine::Injector& in) {
    // Held weakly: the container keeps the service as a single, and a strong pointer back would
    // keep both alive.
    _container = in.GetContainer().weak_from_this();
    // The bus, the saving service and the generator are used without a null check, hence Resolve.
    // What comes through TryResolve may stay null and has to be checked before use.
    in.Resolve(_signalBus);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_analyticsService);
    in.TryResolve(_tutorialService);
    in.Resolve(_savingService);
    in.TryResolve(_levelsRewardsService);
    in.Resolve(_generator);
    in.TryResolve(_rewardsPresenter);
    in.TryResolve(_descriptions);
    in.TryResolve(_clock);
    in.TryResolve(_store);
}

const GameTasksService::TaskList& GameTasksService::Tasks() const {
    static const TaskList kNone;
    // The reference leads into the save package, so its content changes when a set is replaced; a
    // caller that needs the old set must copy it.
    return _tasksPackage ? _tasksPackage->GetItem() : kNone;
}

const std::vector<bool>& GameTasksService::IsTasksRewarded() const {
    static const std::vector<bool> kNone;
    return _tasksRewardedPackage ? _tasksRewardedPackage->GetItem() : kNone;
}

std::shared_ptr<Game::GameTasks::GameTask> GameTasksService::DailyTask() const {
    return _dailyTaskPackage ? _dailyTaskPackage->GetItem() : nullptr;
}

bool GameTasksService::IsDailyTaskRewarded() const {
    return _dailyTaskRewardedPackage && _dailyTaskRewardedPackage->GetItem();
}

engine::DateTime GameTasksService::ResettingDateTime() const {
    return _resetDatePackage ? _resetDatePackage->GetItem() : engine::DateTime{};
}

engine::DateTime GameTasksService::Now() const {
    static const engine::SystemClock kSystem;
    return engine::DateTime::Now(_clock ? *_clock : static_cast<const engine::IClock&>(kSystem));
}

engine::DateTime GameTasksService::GetNextResetTime(const engine::DateTime& now, int resetHour) {
    const engine::DateTime today = now.Date().AddSeconds(resetHour * 3600.0);
    // The comparison is strict. With hour 10, at 8:59 an hour more gives 9:59 and today's 10:00 is
    // taken; at 9:00 it gives exactly 10:00, and the reset moves to tomorrow, 25 hours ahead.
    if (now.AddSeconds(3600) < today) return today;
    return today.AddDays(1);
}

// A second call does nothing. The packages come first because the later steps dereference them,
// and the remote values are read before the timer is set up, since the reset hour decides its
// date.
void GameTasksService::Bootstrap() {
    if (_isInitialized) return;
    _tasksPackage = _savingService->GetPackage<TaskList>(kTasksKey);
    _tasksRewardedPackage = _savingService->GetPackage<std::vector<bool>>(kTasksRewardedKey);
    _dailyTaskPackage = _savingService->GetPackage<std::shared_ptr<GameTask>>(kDailyTaskKey);
    _dailyTaskRewardedPackage = _savingService->GetPackage<bool>(kDailyTaskRewardedKey);
    _resetDatePackage = _savingService->GetPackage<engine::DateTime>(kResetDateKey);

    if (_remoteConfigService) {
        const auto read = [this](const char* key, int fallback) {
            const auto value = _remoteConfigService->GetValue(key).LongValue();
            // A value beyond the range of int keeps the fallback instead of being cut to some
            // other number by the cast.
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                return fallback;
            return static_cast<int>(value);
        };
        _taskXP = read("dailyTaskXP", _taskXP);
        _dailyTaskXP = read("dailySetXP", _dailyTaskXP);
        _resetHour = read("dailySetResetHour", kDefaultResetHour);
    }
    // The hour is added to midnight as seconds, so 25 would mean 1:00 of the day after; such a
    // value falls back to 10.
    if (_resetHour < 0 || _resetHour > 23) {
        engine::Log::Warning("GameTasksService: \"dailySetResetHour\" {} is no hour of the day; {} is used",
                             _resetHour, kDefaultResetHour);
        _resetHour = kDefaultResetHour;
    }

    // The tasks come before the timer: SetupResetTimer may find a missed reset and replace them at
    // once, and the replacement needs the restored set to stop it and to hand it to the generator.
    InitializeTasks();
    SetupResetTimer();
    if (!_subscribed) {
        _signalBus->Subscribe<::Services::AppState::AppStateChangeSignal>(
            this, &GameTasksService::HandleAppStateChange);
        _subscribed = true;
    }
    _isInitialized = true;
}

void GameTasksService::InitializeTasks() {
    auto container = _container.lock();
    // Dependencies are resolved before the task starts. Tasks fresh from the generator skip this
    // step and go straight to StartTask.
    const auto restore = [&](const std::shared_ptr<GameTask>& task) {
        if (container) task->ResolveDeps(*container);
        StartTask(task);
    };
    // Noted before a set is assigned, so that a stored daily task keeps its progress even when the
    // set itself has to be generated.
    const bool hadDailyTask = _dailyTaskPackage->GetItem() != nullptr;
    if (hadDailyTask) restore(_dailyTaskPackage->GetItem());

    TaskList& tasks = _tasksPackage->GetItem();
    // An empty set is what a first start finds. AssignNewTasksSet makes flags of the right length
    // itself, so nothing needs fitting on this path.
    if (tasks.empty()) {
        AssignNewTasksSet(!hadDailyTask);
        return;
    }
    // Has to run before the loop, because restore calls into the task without a null check.
    FitRewardedList();
    for (const auto& task : _tasksPackage->GetItem()) restore(task);
}

// A list of another length, or holes in the set, would let an index run past one of them.
void GameTasksService::FitRewardedList() {
    TaskList& tasks = _tasksPackage->GetItem();
    std::vector<bool>& rewarded = _tasksRewardedPackage->GetItem();
    // Missing flags count as unclaimed and surplus ones are cut: {true} stored for three tasks
    // becomes {true, false, false}. With the lengths equal, the loop below can erase at the same
    // index in both lists.
    if (rewarded.size() != tasks.size()) {
        engine::Log::Warning("GameTasksService: {} rewarded flags stored for {} tasks; fitted",
                             rewarded.size(), tasks.size());
        rewarded.resize(tasks.size(), false);
    }
    // Runs from the back, so an erase shifts only entries already checked. The index is tested
    // before it is lowered, which lets the unsigned counter stop after 0 without wrapping.
    for (std::size_t i = tasks.size(); i-- > 0;) {
        if (tasks[i]) continue;
        engine::Log::Warning("GameTasksService: stored task {} is empty; dropped with its flag", i);
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
        rewarded.erase(rewarded.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GameTasksService::SetupResetTimer() {
    const engine::DateTime now = Now();
    engine::DateTime& stored = _resetDatePackage->GetItem();
    // A default date means that no reset was ever scheduled; the first one is computed without
    // running a reset.
    if (stored == engine::DateTime{}) {
        stored = GetNextResetTime(now, _resetHour);
    } else if (stored.TotalSecondsSince(now) > kMaxResetAheadSeconds) {
        // GetNextResetTime reaches at most 25 hours ahead, so anything beyond the 26 of the limit
        // cannot come from the present clock. Without this the player would wait for days with the
        // same set.
        engine::Log::Warning("GameTasksService: the stored reset lies more than a day ahead; computed anew");
        stored = GetNextResetTime(now, _resetHour);
    }
    _resettingTimer = std::make_shared<Utils::Timers::Timer>();
    if (_clock)
        _resettingTimer->SetupTime(stored, *_clock);
    else
        _resettingTimer->SetupTime(stored);
    // The timer must exist by now, as HandleResetTime sets it up for the next date. However many
    // days were missed, one reset runs: stored day 0 10:00 and started on day 3 at 12:00, the next
    // is day 4 10:00.
    if (stored < now) HandleResetTime();
    _resettingTimer->AddOnTimeIsUpListener(Listener<>(this, &GameTasksService::HandleResetTime));
    if (auto container = _container.lock()) container->AddTickable(_resettingTimer);
    _resettingTimer->Start();
}

// Called by the timer, at start-up and on regained focus. The next date is stored and the timer
// restarted before the new set is made, so a failure in the generator or a subscriber does not
// leave a past date that would trigger the reset again. The assignment signal goes out before the
// reset signal.
void GameTasksService::HandleResetTime() {
    try {
        engine::DateTime& stored = _resetDatePackage->GetItem();
        stored = GetNextResetTime(Now(), _resetHour);
        if (_clock)
            _resettingTimer->SetupTime(stored, *_clock);
        else
            _resettingTimer->SetupTime(stored);
        _resettingTimer->Start();
        AssignNewTasksSet(true);
        _signalBus->Fire(Signals::GameTasksResetSignal{});
    } catch (const std::exception& e) {
        engine::Log::Error("GameTasksService: the daily reset failed: {}", e.what());
    }
}

// Game time stands still in the background; the wall clock does not.
void GameTasksService::HandleAppStateChange(const ::Services::AppState::AppStateChangeSignal& signal) {
    if (!signal.HasFocus || !_resettingTimer || !_resetDatePackage) return;
    const engine::DateTime& stored = _resetDatePackage->GetItem();
    // The exact moment counts as passed. HandleResetTime restarts the timer itself, hence the
    // early return.
    if (stored <= Now()) {
        HandleResetTime();
        return;
    }
    // Setting the timer up again from the stored date takes the time away off the countdown: left
    // at 9:00 and back at 9:40, a reset at 10:00 is 20 minutes off.
    if (_clock)
        _resettingTimer->SetupTime(stored, *_clock);
    else
        _resettingTimer->SetupTime(stored);
    _resettingTimer->Start();
}

// The listeners are added before Start, so whatever a task reports while starting is heard. Each
// start needs its StopTask before the task is let go or started again, or the listeners would stay
// or be added twice.
void GameTasksService::StartTask(const std::shared_ptr<GameTask>& task) {
    if (!task) return;
    task->OnComplete().AddListener(Listener<GameTask*>(this, &GameTasksService::HandleTaskComplete));
    task->OnUpdate().AddListener(Listener<GameTask*>(this, &GameTasksService::HandleTaskUpdate));
    task->Start();
}

// Removal works by building an equal listener from the same object and method. It comes before
// Dispose, so nothing reported during disposal reaches the service.
void GameTasksService::StopTask(const std::shared_ptr<GameTask>& task) {
    if (!task) return;
    task->OnComplete().RemoveListener(Listener<GameTask*>(this, &GameTasksService::HandleTaskComplete));
    task->OnUpdate().RemoveListener(Listener<GameTask*>(this, &GameTasksService::HandleTaskUpdate));
    task->Dispose();
}

// Replaces the set and, if asked, the daily task. Old tasks are stopped first, so they no longer
// react while their successors are chosen.
void GameTasksService::AssignNewTasksSet(bool assignDailyTask) {
    TaskList& tasks = _tasksPackage->GetItem();
    for (const auto& task : tasks) StopTask(task);
    // A copy, because tasks refers to the list inside the package and is overwritten by the next
    // assignment.
    TaskList previous = tasks;
    tasks = _generator->GenerateTasksSet(&previous);
    for (const auto& task : tasks) StartTask(task);
    _tasksRewardedPackage->SetItem(std::vector<bool>(tasks.size(), false));
    if (assignDailyTask) {
        // On a first start there is no daily task yet, and StopTask accepts null. The flag is
        // cleared before the new task is stored, so the new one never appears as already claimed.
        StopTask(_dailyTaskPackage->GetItem());
        _dailyTaskRewardedPackage->SetItem(false);
        _dailyTaskPackage->SetItem(_generator->GenerateDailyTask());
        StartTask(_dailyTaskPackage->GetItem());
    }
    // Fired last, when tasks, flags and daily task fit together for a subscriber that reads them.
    _signalBus->Fire(Signals::NewGameTasksAssignedSignal{tasks});
}

// Turns the raw pointer of a callback into the shared one held here, which keeps the task alive
// while signals run, even if a subscriber replaces the set. Null means the task is no longer held,
// and the handlers then ignore the call.
std::shared_ptr<Game::GameTasks::GameTask> GameTasksService::Find(const GameTask* task) const {
    if (!task) return nullptr;
    if (DailyTask().get() == task) return DailyTask();
    for (const auto& candidate : Tasks())
        if (candidate.get() == task) return candidate;
    return nullptr;
}

// Compares identity, not kind, so another task of the same class gives -1. The index also serves
// for the list of claimed flags.
int GameTasksService::IndexOf(const GameTask* task) const {
    const TaskList& tasks = Tasks();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (task && tasks[i].get() == task) return static_cast<int>(i);
    return -1;
}

// A failing listener must not reach whoever fired the game event (feeding, washing...).
void GameTasksService::HandleTaskUpdate(GameTask* const& task) {
    try {
        auto shared = Find(task);
        if (!shared) return;
        if (shared == DailyTask())
            _signalBus->Fire(Signals::DailyGameTaskUpdatedSignal{shared});
        else
            _signalBus->Fire(Signals::GameTaskUpdatedSignal{shared});
    } catch (const std::exception& e) {
        engine::Log::Error("GameTasksService: a task update failed: {}", e.what());
    }
}

void GameTasksService::HandleTaskComplete(GameTask* const& task) {
    try {
        auto shared = Find(task);
        if (!shared) return;
        if (shared == DailyTask()) {
            _signalBus->Fire(Signals::DailyGameTaskCompletedSignal{shared, _dailyTaskXP});
            TrackTaskEvent("daily_completed", shared.get());
        } else {
            _signalBus->Fire(Signals::GameTaskCompletedSignal{shared, _taskXP});
            TrackTaskEvent("completed", shared.get());
        }
        // Set tasks and daily task share one stored counter, which a reset does not touch.
        if (!_store) return;
        const int count = _store->GetInt(kCompletedTasksCountKey, 0) + 1;
        _store->SetInt(kCompletedTasksCountKey, count);
        // Sent from the third completion on and again with each later one, carrying the running
        // count.
        if (count >= 3 && _analyticsService)
            _analyticsService->TrackEvent(ANALYTICS_CATEGORY, "completed_more_than_2",
                                          {{"completed_tasks_count_2", count}});
    } catch (const std::exception& e) {
        engine::Log::Error("GameTasksService: a task completion failed: {}", e.what());
    }
}

// Both kinds of claim count here; from the fourth on, each sends an event with the running count.
void GameTasksService::CountClaim() {
    if (!_store) return;
    const int count = _store->GetInt(kClaimedTasksCountKey, 0) + 1;
    _store->SetInt(kClaimedTasksCountKey, count);
    if (count >= 4 && _analyticsService)
        _analyticsService->TrackEvent(ANALYTICS_CATEGORY, "claimed_more_than_3",
                                      {{"claimed_tasks_count3", count}});
}

// Answers whether the task's reward is claimed, not whether this call paid it: a repeated claim
// gives true, an unfinished task false. The pointer is taken by value so that the coroutine keeps
// the task alive while it waits.
engine::Task<bool> GameTasksService::TryClaimTaskReward(std::shared_ptr<GameTask> task) {
    const int index = IndexOf(task.get());
    if (index < 0) {
        engine::Log::Warning("GameTasksService: a claim for a task outside the current set pays nothing");
        co_return false;
    }
    bool result = _tasksRewardedPackage->GetItem()[static_cast<std::size_t>(index)];
    if (task->IsCompleted() && !result) {
        // Set before anything is shown, so a second claim cannot pass meanwhile.
        _tasksRewardedPackage->GetItem()[static_cast<std::size_t>(index)] = true;
        result = true;
        Rewards::LevelRewards bundle;
        auto experience = std::make_shared<Rewards::ExperienceLevelReward>();
        experience->experience = _taskXP;
        bundle.freeRewards.push_back(experience);
        if (_levelsRewardsService) _levelsRewardsService->EnqueueRewardConfigFromCustomRewards(bundle);
        // The experience is in the saved queue: a presentation that fails still counts as a claim.
        try {
            if (_rewardsPresenter) co_await _rewardsPresenter->Present(bundle);
        } catch (const std::exception& e) {
            engine::Log::Error("GameTasksService: the task's reward presentation failed: {}", e.what());
        }
        // Fired before the check for a new set, so that a daily task counting claims sees this one
        // while its set is still in place.
        _signalBus->Fire(Signals::GameTaskRewardClaimedSignal{task});
        TrackTaskEvent("claimed", task.get());
        CountClaim();
    }
    // Read afresh, because a reset may have replaced the set during the presentation. The task is
    // then no longer found, and the new set is left as it is.
    const TaskList& tasks = Tasks();
    const std::vector<bool>& rewarded = IsTasksRewarded();
    const bool allDone =
        !tasks.empty() && IndexOf(task.get()) >= 0 &&
        std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t && t->IsCompleted(); }) &&
        std::all_of(rewarded.begin(), rewarded.end(), [](bool r) { return r; });
    if (allDone) AssignNewTasksSet(false);
    co_return result;
}

engine::Task<bool> GameTasksService::TryClaimDailyTaskReward() {
    // A copy that outlives a reset during the presentation, so the signal and the analytics below
    // name the task that was paid.
    auto daily = DailyTask();
    if (daily && daily->IsCompleted() && !IsDailyTaskRewarded()) {
        // Set before the first suspension, which makes a second claim skip the payment while the
        // screen is still open.
        _dailyTaskRewardedPackage->SetItem(true);
        Rewards::LevelRewards bundle;
        for (const auto soap : {Configs::RemoteConfig::Data::Soaps::SoapType::Yellow,
                                Configs::RemoteConfig::Data::Soaps::SoapType::Cyan}) {
            auto reward = std::make_shared<Rewards::SoapLevelReward>();
            reward->soapType = soap;
            bundle.freeRewards.push_back(reward);
        }
        auto experience = std::make_shared<Rewards::ExperienceLevelReward>();
        experience->experience = _dailyTaskXP;
        bundle.freeRewards.push_back(experience);
        if (_levelsRewardsService) _levelsRewardsService->EnqueueRewardConfigFromCustomRewards(bundle);
        try {
            if (_rewardsPresenter) co_await _rewardsPresenter->Present(bundle);
        } catch (const std::exception& e) {
            engine::Log::Error("GameTasksService: the daily reward presentation failed: {}", e.what());
        }
        _signalBus->Fire(Signals::DailyGameTaskRewardClaimedSignal{daily});
        TrackTaskEvent("daily_claimed", daily.get());
        CountClaim();
    }
    // A repeated claim answers true without paying again; a daily task that is missing or
    // unfinished answers false.
    co_return IsDailyTaskRewarded();
}

bool GameTasksService::IsTaskRewardClaimed(const GameTask& task) const {
    const int index = IndexOf(&task);
    const auto& rewarded = IsTasksRewarded();
    // New tasks start before their flags are stored, so a longer new set may briefly meet a
    // shorter list; the size check covers that.
    return index >= 0 && static_cast<std::size_t>(index) < rewarded.size() &&
           rewarded[static_cast<std::size_t>(index)];
}

nlohmann::ordered_json GameTasksService::TaskParameters(const GameTask* task) const {
    // Gives a JSON null rather than an empty object.
    if (!task) return nullptr;
    nlohmann::ordered_json parameters;
    parameters["task_type"] =
        std::string(::Game::Services::GameTasks::Tasks::GameTaskTypeNames::ShortNameOf(*task));
    auto container = _container.lock();
    // The text needs both the descriptions and a living container; otherwise the key is sent with
    // an empty text.
    parameters["task_desc"] = _descriptions && container
                                  ? _descriptions->GetFormattedDescriptionText(*task, *container)
                                  : std::string();
    return parameters;
}

void GameTasksService::TrackTaskEvent(const std::string& action, const GameTask* task) {
    if (!_analyticsService) return;
    // The parameters are built inside the try block too, so a failing description cannot stop the
    // completion or claim being reported.
    try {
        _analyticsService->TrackEvent(ANALYTICS_CATEGORY, action, TaskParameters(task));
    } catch (const std::exception& e) {
        engine::Log::Error("GameTasksService: \"{}\" could not be reported: {}", action, e.what());
    }
}

}  // namespace Game::Services::GameTasks
