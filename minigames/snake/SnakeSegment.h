#pragma once
// One companion of the snake, standing in a cell and facing the way it last moved. A new move kills the
// tweens of the one before, so a late tween never fights a newer move.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "minigames/snake/CellContent.h"
#include "minigames/snake/Direction.h"

namespace engine {
class Animator;
class Injector;
}  // namespace engine

namespace Game::MiniGames::Snake {

class SnakeManager;

class SnakeSegment final : public CellContent {
public:
    static constexpr const char* TRIGGER_WALK = "Walk";
    static constexpr const char* TRIGGER_IDLE = "Idle";
    static constexpr const char* TRIGGER_DEATH = "SnakeDeath1";

    void Setup(std::string id, engine::Animator* animator);
    void Inject(engine::Injector& in);
    void Awake() override;

    const std::string& Id() const { return _id; }
    Snake::Direction GetDirection() const { return _direction; }
    void SetDirection(Snake::Direction direction) { _direction = direction; }
    bool IsWalking() const { return _isWalking; }
    engine::Vector3 InitialScale() const { return _initialScale; }
    // How many animation triggers it has fired.
    int TriggersFired() const { return _triggersFired; }

    // A negative animationTime takes the iteration time; a looped move shrinks away and grows in at the
    // far edge instead of sliding across the field.
    engine::Task<> MoveToCell(bool animated, bool isLooped, float animationTime);
    void Walk();
    void Idle();
    void Death();
    // A segment back from the pool stands still at full size, whatever it was doing when it left.
    void ResetPose();

private:
    void Place();
    void Fire(const char* trigger);

    std::string _id;
    Snake::Direction _direction = Snake::Direction::Up;
    std::shared_ptr<SnakeManager> _snakeManager;
    engine::Ref<engine::Animator> _animator;
    bool _isWalking = false;
    engine::Vector3 _initialScale{1, 1, 1};
    int _triggersFired = 0;
};

}  // namespace Game::MiniGames::Snake
