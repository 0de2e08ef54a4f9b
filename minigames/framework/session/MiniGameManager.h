#pragma once
// Drives the life of one mini-game scene: every transition (start, pause, resume, game over, respawn,
// restart, quit) starts the matching operation of each registered handler in list order and awaits them
// together. At the end of a run it carries the visit's results home: the need changes through the home
// scene's load, the experience once home is in place.
//
// Guards the lists do not give by themselves: handlers are held weakly (one destroyed without being
// removed is skipped with a warning); restart and quit run at most once per scene, never both; losing the
// network pauses and its return resumes only the pause the loss made.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/minigames/framework/IGameOverHandler.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IQuitHandler.h"
#include "contracts/minigames/framework/IRespawnHandler.h"
#include "contracts/minigames/framework/IRestartHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "contracts/minigames/framework/MiniGameType.h"

namespace engine {
class Container;
class SignalBus;
}  // namespace engine
namespace Game::Services::Experience {
class IExperienceService;
}
namespace Game::Services::GameTasks {
class IGameTasksNotificationsPresenter;
}
namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
class MiniGameExperienceAccumulator;
class MiniGameImpactAccumulator;
}  // namespace Game::Services::MiniGames
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::Network {
struct NetworkStatusChangeSignal;
}

namespace Game::MiniGames {

class MiniGameManager final : public IMiniGameManager,
                              public Services::MiniGames::IMiniGamesEventsProvider,
                              public engine::IInitializable,
                              public engine::IDisposable,
                              public std::enable_shared_from_this<MiniGameManager> {
public:
    static constexpr const char* ANALYTICS_CATEGORY = "minigame";

    MiniGameManager(std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> impactAccumulator,
                    std::shared_ptr<Services::MiniGames::MiniGameExperienceAccumulator> experienceAccumulator,
                    std::shared_ptr<engine::SignalBus> signalBus, std::weak_ptr<engine::Container> container,
                    std::shared_ptr<Services::Experience::IExperienceService> experienceService,
                    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> progressManager,
                    std::shared_ptr<::Services::Analytics::IAnalyticsService> analyticsService,
                    std::shared_ptr<Services::GameTasks::IGameTasksNotificationsPresenter> tasksNotificationsPresenter,
                    Services::MiniGames::MiniGameType type, std::int32_t multiplier);

    void Initialize() override;
    void Dispose() override;

    bool IsPaused() const override { return _isPaused; }
    void Pause() override;
    void Resume() override;
    void Respawn() override;
    void Restart() override;
    void GameOver() override;
    void StartGame() override;
    void Quit() override;
    Utils::Events::Event<>& OnGameOver() override { return _gameOverEvent; }

    void AddHandler(Services::MiniGames::IMiniGameHandler& handler) override;
    void RemoveHandler(Services::MiniGames::IMiniGameHandler& handler) override;

    void HandleNetworkStatusChange(const ::Services::Network::NetworkStatusChangeSignal& signal);

    Services::MiniGames::MiniGameType Type() const { return _type; }
    std::int32_t Multiplier() const { return _multiplier; }
    // Restart or quit has begun; the scene is on its way out.
    bool IsLeaving() const { return _isLeaving; }

private:
    template <class H>
    struct Entry {
        H* handler;
        std::weak_ptr<const void> lifetime;
    };
    template <class H>
    using List = std::vector<Entry<H>>;

    template <class H>
    static void AddTo(List<H>& list, Services::MiniGames::IMiniGameHandler& handler);
    template <class H>
    static void RemoveFrom(List<H>& list, Services::MiniGames::IMiniGameHandler& handler);
    // Starts `operation` of every live handler, in order, and awaits them all.
    template <class H>
    static engine::Task<> RunHandlers(List<H>& list, engine::Task<> (H::*operation)(), const char* kind);

    engine::Task<> PauseAsync();
    engine::Task<> ResumeAsync();
    engine::Task<> RespawnAsync();
    engine::Task<> RestartAsync();
    engine::Task<> GameOverAsync();
    engine::Task<> StartGameAsync();
    engine::Task<> QuitHandlersAsync();
    void TrackGameCompletion() const;
    void Track(const char* action) const;
    std::int32_t RunExperience() const;

    std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> _impactAccumulator;
    std::shared_ptr<Services::MiniGames::MiniGameExperienceAccumulator> _experienceAccumulator;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _miniGameProgressManager;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Services::GameTasks::IGameTasksNotificationsPresenter> _tasksNotificationsPresenter;
    Services::MiniGames::MiniGameType _type;
    std::int32_t _multiplier;
    bool _isPaused = false;
    bool _isPausedByNetwork = false;
    bool _isLeaving = false;
    bool _isSubscribed = false;
    Utils::Events::InvokableEvent<> _gameOverEvent;

    List<Services::MiniGames::IResumeHandler> _resumeHandlers;
    List<Services::MiniGames::IPauseHandler> _pauseHandlers;
    List<Services::MiniGames::IQuitHandler> _quitHandlers;
    List<Services::MiniGames::IRespawnHandler> _respawnHandlers;
    List<Services::MiniGames::IRestartHandler> _restartHandlers;
    List<Services::MiniGames::IGameOverHandler> _gameOverHandlers;
    List<Services::MiniGames::IStartGameHandler> _startGameHandlers;
};

}  // namespace Game::MiniGames
