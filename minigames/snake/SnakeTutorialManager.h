#pragma once
// The guided opening of every run: tap to start, collect the box walking up, then swipe right to turn,
// while the snake stands held. Only its end lets the player steer freely.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/tween/SequenceHandle.h"
#include "minigames/snake/Direction.h"

namespace engine {
class GameObject;
class Injector;
class SpriteRenderer;
}  // namespace engine

namespace Game::MiniGames::Snake {

class FieldStateUpdater;
class GrowUpdateHandler;
class SnakeStartupManager;
class TutorialUpdateHandler;

// The opening's hints and its pointer, as the scene made them.
struct SnakeTutorialViews {
    engine::Ref<engine::GameObject> tapToStartText;
    engine::Ref<engine::GameObject> collectTheBoxText;
    engine::Ref<engine::GameObject> swipeToTurnText;
    engine::Ref<engine::SpriteRenderer> tutorialPointer;
};

class SnakeTutorialManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    void StartTutorial();
    void HandleOnStart();
    void HandleBoxCollected();
    void HandleDirectionChange(Direction direction);
    void ShowPointerTapAnimation();
    void ShowPointerSwipeAnimation();
    void HidePointer();
    bool IsCompleted() const { return _isCompleted; }

private:
    void FadePointer(float from, float to, float seconds);

    SnakeTutorialViews _views;
    std::shared_ptr<SnakeStartupManager> _startupManager;
    std::shared_ptr<GrowUpdateHandler> _growUpdateHandler;
    std::shared_ptr<FieldStateUpdater> _fieldStateUpdater;
    std::shared_ptr<TutorialUpdateHandler> _tutorialUpdateHandler;
    bool _isCompleted = false;
    bool _isStarted = false;
    engine::SequenceHandle _sequence;
};

}  // namespace Game::MiniGames::Snake
