#pragma once
// The five plank states, each made fresh through the container at its entry.
#include <memory>

#include "minigames/plank/PlankRecords.h"
#include "minigames/plank/PlankStateMachine/PlankStates/PlankState.h"

namespace engine {
class Injector;
}
namespace Game::MiniGames {
class IMiniGameManager;
class IMiniGameModalProcessor;
}  // namespace Game::MiniGames
namespace Game::MiniGames::Plank::Behaviours {
class PlankAudioManager;
class PlankUI;
class PressablePanel;
}  // namespace Game::MiniGames::Plank::Behaviours
namespace Game::MiniGames::Plank::Managers {
class BuildingsSpawner;
class PlankAnimationManager;
class PlankGameplayManager;
class PlankProgressManager;
class PlankScoreCalculator;
class StrapController;
}  // namespace Game::MiniGames::Plank::Managers

namespace Game::MiniGames::Plank::PlankStateMachine {
class MiniGamePlankStateMachine;
}

namespace Game::MiniGames::Plank::PlankStateMachine::PlankStates {

// Waits for the first touch, which lays out the first gap and starts the game without growing a strap.
class PlankStartGameState final : public PlankState {
public:
    void Inject(engine::Injector& in);
    void Enter() override;
    void Exit() override;

private:
    void HandleFirstTouch();

    std::shared_ptr<MiniGamePlankStateMachine> _stateMachine;
    std::shared_ptr<Behaviours::PressablePanel> _pressablePanel;
    std::shared_ptr<Managers::PlankGameplayManager> _gameplayManager;
    std::shared_ptr<Behaviours::PlankUI> _plankUI;
    std::shared_ptr<Managers::PlankAnimationManager> _animationManager;
    bool _listening = false;
};

// Grows the strap while a finger is down and judges it when it is lifted or reaches the longest length.
class PlankStrapState final : public PlankState {
public:
    static constexpr float MINIMAL_SIZE_VALUE = 3.0f;

    void Inject(engine::Injector& in);
    void Enter() override;
    void Update() override;
    void Exit() override;

    float CurrentSize() const { return _currentSize; }
    float Multiplier() const { return _multiplier; }

private:
    void HandleDown();
    void HandleUp();
    void PlankProcess();

    std::shared_ptr<Managers::StrapController> _strapController;
    std::shared_ptr<Managers::PlankGameplayManager> _gameplayManager;
    std::shared_ptr<MiniGamePlankStateMachine> _stateMachine;
    std::shared_ptr<Managers::PlankScoreCalculator> _scoreCalculator;
    std::shared_ptr<Behaviours::PressablePanel> _pressablePanel;
    std::shared_ptr<Managers::PlankProgressManager> _progressManager;
    std::shared_ptr<Behaviours::PlankAudioManager> _audioManager;
    std::shared_ptr<Behaviours::PlankUI> _plankUI;
    StrapGameSettings _strapGameSettings;
    float _currentSize = 0;
    float _maxSize = 0;
    float _multiplier = 1;
    bool _isTouch = false;
    bool _listening = false;
};

// The walk across or the fall; after a fall the game over comes 3000 ms later.
class PlankAnimationState final : public PlankState {
public:
    static constexpr int GAME_OVER_DELAY_MS = 3000;
    struct IsAlive {
        bool value = false;
    };

    void Inject(engine::Injector& in);
    void Enter() override;
    bool Alive() const { return _isAlive; }

    // The creator that hands the state its outcome.
    static Utils::StateMachine::StateCreator Creator(bool isAlive);

private:
    std::shared_ptr<Managers::PlankGameplayManager> _gameplayManager;
    std::shared_ptr<Managers::PlankAnimationManager> _animationManager;
    std::shared_ptr<MiniGamePlankStateMachine> _stateMachine;
    std::shared_ptr<IMiniGameModalProcessor> _modalProcessor;
    std::shared_ptr<IMiniGameManager> _miniGameManager;
    bool _isAlive = false;
};

// A continue: a new strap at the tower the pet fell from, where it appears again.
class PlankRespawnState final : public PlankState {
public:
    void Inject(engine::Injector& in);
    void Enter() override;

private:
    std::shared_ptr<Managers::PlankGameplayManager> _gameplayManager;
    std::shared_ptr<Managers::PlankAnimationManager> _animationManager;
    std::shared_ptr<MiniGamePlankStateMachine> _stateMachine;
    std::shared_ptr<Managers::BuildingsSpawner> _buildingsSpawner;
};

// No touch is handled.
class PlankPauseGameState final : public PlankState {};

}  // namespace Game::MiniGames::Plank::PlankStateMachine::PlankStates
