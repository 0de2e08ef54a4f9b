/*
 * Runs a mini-game scene's transitions over its registered handlers and settles the visit when the
 * player leaves. AddHandler sorts a handler into a list for each operation it implements; a public
 * call then starts a routine that passes the matching list to RunHandlers. The transitions share
 * three flags: _isPaused, _isPausedByNetwork, which marks a pause that reconnecting may lift, and
 * _isLeaving, which admits one restart or quit. Both add this run's experience to an accumulator,
 * which a restart hands on to the next scene and a quit credits.
 */
#include "minigames/framework/session/MiniGameManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/Routines.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "contracts/home/commands/Command.h"
#include "home/commands/gameplay/contexts/ApplyMainGameState.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "home/commands/navigation/MiniGameLoadingParams.h"
#include "contracts/home/contexts/ContextType.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/framework/progress/MiniGameExperienceAccumulator.h"
#include "pet/experience/IExperienceService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "sdk/network/NetworkStatusChangeSignal.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/notifications/IGameTasksNotificationsPresenter.h"

namespace Game::MiniGames {

using namespace Services::MiniGames;

namespace {

std::string NameOf(MiniGameType type) { return std::string(ToString(type)); }

}  // namespace

// A multiplier below 1 counts as 1, so 0 or a negative value cannot wipe out or invert the run's
// experience. The container is held weakly, so the manager does not keep its scene alive.
MiniGameManager::MiniGameManager(std::shared_ptr<MiniGameImpactAccumulator> impactAccumulator,
                                 std::shared_ptr<MiniGameExperienceAccumulator> experienceAccumulator,
                                 std::shared_ptr<engine::SignalBus> signalBus, std::weak_ptr<engine::Container> container,
                                 std::shared_ptr<Services::Experience::IExperienceService> experienceService,
                                 std::shared_ptr<IMiniGameProgressManager> progressManager,
                                 std::shared_ptr<::Services::Analytics::IAnalyticsService> analyticsService,
                                 std::shared_ptr<Services::GameTasks::IGameTasksNotificationsPresenter> tasksNotificationsPresenter,
                                 MiniGameType type, std::int32_t multiplier)
    : _impactAccumulator(std::move(impactAccumulator)),
      _experienceAccumulator(std::move(experienceAccumulator)),
      _signalBus(std::move(signalBus)),
      _container(std::move(container)),
      _experienceService(std::move(experienceService)),
      _miniGameProgressManager(std::move(progressManager)),
      _analyticsService(std::move(analyticsService)),
      _tasksNotificationsPresenter(std::move(tasksNotificationsPresenter)),
      _type(type),
      _multiplier(multiplier < 1 ? 1 : multiplier) {}

// The signal bus and the presenter are optional. Dispose does not resume the notifications paused
// here; Quit does, once home has loaded.
void MiniGameManager::Initialize() {
    Track("opened");
    if (_signalBus) {
        _signalBus->Subscribe<::Services::Network::NetworkStatusChangeSignal>(this,
                                                                              &MiniGameManager::HandleNetworkStatusChange);
        _isSubscribed = true;
    }
    if (_tasksNotificationsPresenter) _tasksNotificationsPresenter->PauseNotifications();
}

// The flag makes a second call, or one without Initialize, do nothing.
void MiniGameManager::Dispose() {
    if (_isSubscribed && _signalBus)
        _signalBus->TryUnsubscribe<::Services::Network::NetworkStatusChangeSignal>(
            this, &MiniGameManager::HandleNetworkStatusChange);
    _isSubscribed = false;
}

// --- the registry ---

template <class H>
void MiniGameManager::AddTo(List<H>& list, IMiniGameHandler& handler) {
    // There is no check for duplicates: a handler added twice is run twice, and since RemoveFrom
    // takes out one entry, it must be removed twice.
    if (auto* typed = dynamic_cast<H*>(&handler)) list.push_back({typed, handler.HandlerLifetime()});
}

template <class H>
void MiniGameManager::RemoveFrom(List<H>& list, IMiniGameHandler& handler) {
    auto* typed = dynamic_cast<H*>(&handler);
    if (!typed) return;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->handler == typed) {
            list.erase(it);
            return;
        }
}

// A handler that implements only pause and resume lands in those two lists, as the other casts
// give null. A new kind of operation needs a line both here and in RemoveHandler.
void MiniGameManager::AddHandler(IMiniGameHandler& handler) {
    AddTo(_resumeHandlers, handler);
    AddTo(_pauseHandlers, handler);
    AddTo(_quitHandlers, handler);
    AddTo(_respawnHandlers, handler);
    AddTo(_restartHandlers, handler);
    AddTo(_gameOverHandlers, handler);
    AddTo(_startGameHandlers, handler);
}

void MiniGameManager::RemoveHandler(IMiniGameHandler& handler) {
    RemoveFrom(_resumeHandlers, handler);
    RemoveFrom(_pauseHandlers, handler);
    RemoveFrom(_quitHandlers, handler);
    RemoveFrom(_respawnHandlers, handler);
    RemoveFrom(_restartHandlers, handler);
    RemoveFrom(_gameOverHandlers, handler);
    RemoveFrom(_startGameHandlers, handler);
}

template <class H>
engine::Task<> MiniGameManager::RunHandlers(List<H>& list, engine::Task<> (H::*operation)(), const char* kind) {
    // Dead entries are dropped for good, so the warning does not come back at each later
    // operation.
    std::erase_if(list, [kind](const Entry<H>& entry) {
        if (!entry.lifetime.expired()) return false;
        engine::Log::Warning("A mini-game {} handler was destroyed without being removed; it is skipped", kind);
        return true;
    });
    // A copy: a handler may add or remove handlers while it is started.
    const List<H> handlers = list;
    std::vector<engine::Task<>> tasks;
    tasks.reserve(handlers.size());
    // Handlers added meanwhile wait for the next operation; one removed meanwhile but still alive
    // is started all the same.
    for (const Entry<H>& entry : handlers) {
        // Checked again because a handler started earlier in this loop may have destroyed this
        // one.
        if (entry.lifetime.expired()) continue;
        try {
            tasks.push_back((entry.handler->*operation)());
        } catch (...) {
            // A handler that throws instead of returning a task counts as a failed task, so those
            // after it still start.
            tasks.push_back(engine::Task<>::FromException(std::current_exception()));
        }
    }
    co_await engine::WhenAll(std::move(tasks));
}

// --- the operations ---

void MiniGameManager::Pause() {
    // An explicit pause takes over one made by a network loss: if the player opens the quit modal
    // while offline, reconnecting must not resume the game behind it.
    _isPausedByNetwork = false;
    // The routine captures a shared handle, so the manager has to be owned by a shared_ptr; the
    // same holds for the operations below.
    engine::Routines::Run([self = shared_from_this()] { return self->PauseAsync(); }).Forget();
}

engine::Task<> MiniGameManager::PauseAsync() {
    // Set before the handlers start, so they already see the game as paused.
    _isPaused = true;
    co_await RunHandlers(_pauseHandlers, &IPauseHandler::Pause, "pause");
}

void MiniGameManager::Resume() {
    _isPausedByNetwork = false;
    engine::Routines::Run([self = shared_from_this()] { return self->ResumeAsync(); }).Forget();
}

engine::Task<> MiniGameManager::ResumeAsync() {
    _isPaused = false;
    co_await RunHandlers(_resumeHandlers, &IResumeHandler::Resume, "resume");
}

void MiniGameManager::StartGame() {
    engine::Routines::Run([self = shared_from_this()] { return self->StartGameAsync(); }).Forget();
}

engine::Task<> MiniGameManager::StartGameAsync() {
    _isPaused = false;
    co_await RunHandlers(_startGameHandlers, &IStartGameHandler::StartGame, "start");
}

void MiniGameManager::GameOver() {
    // Reconnecting must not resume a run that has ended.
    _isPausedByNetwork = false;
    engine::Routines::Run([self = shared_from_this()] { return self->GameOverAsync(); }).Forget();
}

engine::Task<> MiniGameManager::GameOverAsync() {
    _isPaused = true;
    co_await RunHandlers(_gameOverHandlers, &IGameOverHandler::GameOver, "game-over");
    // Listeners hear of the end after the handlers are awaited; if that await throws, the event is
    // not raised.
    _gameOverEvent.Invoke();
}

void MiniGameManager::Respawn() {
    engine::Routines::Run([self = shared_from_this()] { return self->RespawnAsync(); }).Forget();
}

// Unlike a resume, this lifts the pause only after the handlers finish: until then a network loss
// finds the game paused and adds no pause of its own.
engine::Task<> MiniGameManager::RespawnAsync() {
    co_await RunHandlers(_respawnHandlers, &IRespawnHandler::Respawn, "respawn");
    _isPaused = false;
    Track("game_reward_completed");
}

void MiniGameManager::HandleNetworkStatusChange(const ::Services::Network::NetworkStatusChangeSignal& signal) {
    if (_isLeaving) return;
    if (!signal.IsConnected) {
        // Already paused (the quit modal, the continue offer, the end of the run): that pause is not the
        // loss's to lift.
        if (_isPaused) return;
        Pause();
        // Has to follow Pause, which clears the flag; set earlier, the mark would be lost and
        // reconnecting would not resume the game.
        _isPausedByNetwork = true;
        return;
    }
    if (_isPausedByNetwork) Resume();
}

// The multiplier applies after the cap: a run capped at 50 with a multiplier of 3 gives 150. The
// product is taken in 64 bits, so a large one clamps to INT32_MAX instead of overflowing; without
// a progress manager the result is 0.
std::int32_t MiniGameManager::RunExperience() const {
    const std::int64_t experience =
        static_cast<std::int64_t>(_miniGameProgressManager ? _miniGameProgressManager->GetExp() : 0) * _multiplier;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(experience, 0, INT32_MAX));
}

void MiniGameManager::Restart() {
    if (_isLeaving) {
        engine::Log::Warning("The {} game is already being left; the restart is ignored", NameOf(_type));
        return;
    }
    _isLeaving = true;
    engine::Routines::Run([self = shared_from_this()] { return self->RestartAsync(); }).Forget();
}

engine::Task<> MiniGameManager::RestartAsync() {
    try {
        co_await RunHandlers(_restartHandlers, &IRestartHandler::Restart, "restart");
    } catch (...) {
        // Nothing has been credited yet, so a restart or quit may be tried again without counting
        // the run twice. After this point the flag stays set.
        _isLeaving = false;
        throw;
    }
    // The total has to include this run before the next scene takes it over: 40 from this run and
    // 100 from the next make the 140 that quitting credits.
    _experienceAccumulator->AddExperience(RunExperience());
    auto container = _container.lock();
    if (!container) {
        engine::Log::Error("The {} game's scene is gone; it cannot be restarted", NameOf(_type));
        co_return;
    }
    Commands::Navigation::MiniGameLoadingParams params;
    params.type = _type;
    params.multiplyer = _multiplier;
    // Both accumulators travel with the load, so the visit's results survive the change of scene.
    params.extraArgs = std::vector<Commands::Navigation::MiniGameLoadingParams::ExtraArg>{
        Commands::Navigation::MiniGameLoadingParams::ExtraArg::Of(_impactAccumulator),
        Commands::Navigation::MiniGameLoadingParams::ExtraArg::Of(_experienceAccumulator)};
    params.ignoreEnergy = true;
    auto command = Utils::Commands::Command::Create<Commands::Navigation::MiniGameLoadCommand>(*container);
    command->WithParams(params);
    co_await command->Execute();
    // Tracked after the load, so a load that throws reports neither the completion nor the
    // restart.
    TrackGameCompletion();
    Track("restart");
}

void MiniGameManager::Quit() {
    if (_isLeaving) {
        engine::Log::Warning("The {} game is already being left; the quit is ignored", NameOf(_type));
        return;
    }
    _isLeaving = true;
    // The home scene replaces this one halfway through: what comes after it holds its own handles to what
    // it needs, never this manager or the scene's container.
    auto self = shared_from_this();
    // The lambda is mutable because the routine gives up its own handle before home loads.
    engine::Routines::Run([self]() mutable -> engine::Task<> {
        try {
            co_await self->QuitHandlersAsync();
        } catch (...) {
            self->_isLeaving = false;
            throw;
        }
        self->TrackGameCompletion();
        // Has to precede the copy of TotalImpact that is handed to the home command.
        self->_impactAccumulator->CollectTotalImpact();
        // Worked out while the manager is still held, but credited only after home has loaded.
        const std::int32_t runExperience = self->RunExperience();
        auto experienceAccumulator = self->_experienceAccumulator;
        auto experienceService = self->_experienceService;
        auto presenter = self->_tasksNotificationsPresenter;
        auto container = self->_container.lock();
        if (!container) {
            engine::Log::Error("The {} game's scene is gone; the way home is lost", NameOf(self->_type));
            co_return;
        }
        auto gamesTab = std::make_shared<UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic::GamesTabNavAction>();
        gamesTab->showInter = false;
        auto impact = std::make_shared<std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>>(
            self->_impactAccumulator->TotalImpact());
        auto command = Utils::Commands::Command::Create<Commands::Gameplay::Contexts::ApplyMainGameState>(
            *container,
            std::static_pointer_cast<UI::Root::ScreensNavigator::Screens::Main::IMainScreenNavAction>(gamesTab),
            impact, Game::Contexts::ContextController::ContextType::Mood);
        // Dropped only now, as the command is created from the container. Kept through the load,
        // these handles would hold the old container and this manager alive while home replaces
        // them.
        container.reset();
        self.reset();
        co_await command->Execute();
        // Not reached if the load throws. Earlier runs worth 40 and this one's 100 are credited as
        // a single 140.
        experienceAccumulator->AddExperience(runExperience);
        if (experienceService) experienceService->AddExperience(static_cast<float>(experienceAccumulator->TotalExperience()));
        if (presenter) presenter->ResumeNotifications();
    }).Forget();
}

engine::Task<> MiniGameManager::QuitHandlersAsync() {
    co_await RunHandlers(_quitHandlers, &IQuitHandler::Quit, "quit");
}

// Score and coins are sent as strings, both 0 without a progress manager. The coins are the
// curve's own value, not scaled by the multiplier as the experience is.
void MiniGameManager::TrackGameCompletion() const {
    if (!_analyticsService) return;
    const std::int32_t score = _miniGameProgressManager ? _miniGameProgressManager->GetScore() : 0;
    const std::int32_t coins = _miniGameProgressManager ? _miniGameProgressManager->GetCoins() : 0;
    _analyticsService->TrackEvent(ANALYTICS_CATEGORY, "completed",
                                  nlohmann::ordered_json{{"name", NameOf(_type)},
                                                         {"score", std::to_string(score)},
                                                         {"coins_reward", std::to_string(coins)}});
}

void MiniGameManager::Track(const char* action) const {
    if (_analyticsService)
        _analyticsService->TrackEvent(ANALYTICS_CATEGORY, action, nlohmann::ordered_json{{"name", NameOf(_type)}});
}

}  // namespace Game::MiniGames
