#pragma once
// The bubble game is played against a countdown: 60 s when the session starts, seconds back for every
// burst, the session's game over when it runs out, 60 s again on a continue.
#include <cstdint>
#include <memory>

#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IRespawnHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Installer.h"
#include "foundation/utils/timer/Timer.h"
#include "minigames/bubbles/BubbleControls.h"

namespace engine {
class Container;
}
namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
}

namespace Game::MiniGames {
class IMiniGameManager;
class MiniGameManager;
}  // namespace Game::MiniGames

namespace Game::MiniGames::ZuzazuZoziz {

class Level;
struct LevelSlotsMatchEvent;

class TimerManager final : public Services::MiniGames::IStartGameHandler,
                           public Services::MiniGames::IPauseHandler,
                           public Services::MiniGames::IResumeHandler,
                           public Services::MiniGames::IRespawnHandler,
                           public engine::IInitializable,
                           public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    void SetupTimer();
    // Rounds the time left up to whole seconds, adds `diff` and makes that the new full time.
    void UpdateTime(int diff);

    engine::Task<> StartGame() override;
    engine::Task<> Pause() override;
    engine::Task<> Resume() override;
    engine::Task<> Respawn() override;

    const std::shared_ptr<Utils::Timers::Timer>& Timer() const { return _timer; }
    std::int32_t InitialTime() const { return _initialTime; }

private:
    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _eventsProvider;
    std::int32_t _initialTime = 60;
    std::shared_ptr<Utils::Timers::Timer> _timer;
    bool _registered = false;
};

// 2n - 4 points and n - 2 seconds for a burst of n.
class MatchScoresCollector final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;
    void HandleMatch(const LevelSlotsMatchEvent& e);

private:
    std::shared_ptr<Level> _level;
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _scoreCollector;
    std::shared_ptr<TimerManager> _timerManager;
};

// Starts the session and ends it when the time is up.
class GameDirector final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;
    void HandleTimeIsUp();

private:
    std::shared_ptr<TimerManager> _timerManager;
    std::shared_ptr<IMiniGameManager> _miniGameManager;
};

// The board is played while the session is neither paused nor out of time.
class SessionPlayGate final : public IBubblePlayGate {
public:
    SessionPlayGate(std::weak_ptr<IMiniGameManager> manager, std::weak_ptr<TimerManager> timer)
        : _manager(std::move(manager)), _timer(std::move(timer)) {}
    bool IsPlaying() const override;

private:
    std::weak_ptr<IMiniGameManager> _manager;
    std::weak_ptr<TimerManager> _timer;
};

class TimerInstaller final : public engine::Installer {
public:
    static constexpr const char* INITIAL_SECS_ID = "TimerInstaller/INITIAL_SECS_ID";
    static constexpr std::int32_t kInitialSeconds = 60;
    void InstallBindings(engine::Container& container) override;
};

class ScoresInstaller final : public engine::Installer {
public:
    static constexpr const char* SCORE_PARAMETERS_KEY = "zuzazuZozizScoreParameters";
    void InstallBindings(engine::Container& container) override;
};

class GameDirectorInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::MiniGames::ZuzazuZoziz
