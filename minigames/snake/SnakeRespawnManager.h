#pragma once
// A continue winds the snake back: the box leaves, the last recorded actions are undone newest first (a
// growth loses its head, a move steps every segment back in 0.2 s), the box comes back in a free cell and
// the loop goes on.
#include <memory>

#include "contracts/minigames/framework/IRespawnHandler.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "minigames/snake/SnakeAction.h"
#include "minigames/snake/SnakeSegmentPool.h"

namespace engine {
class Injector;
}
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}

namespace Game::MiniGames::Snake {

class BoxSpawner;
class Field;
class FieldStateUpdater;
class SnakeManager;
class SnakeSegmentsManager;

class SnakeRespawnManager final : public Services::MiniGames::IRespawnHandler,
                                  public engine::IInitializable,
                                  public engine::IDisposable {
public:
    static constexpr float MOVE_BACK_SECONDS = 0.2f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    engine::Task<> Respawn() override;
    engine::Task<> ProcessSnakeAction(SnakeAction action);
    engine::Task<> MoveBackwards(SnakeAction action);
    void Shrink();

private:
    std::shared_ptr<SnakeSegmentsManager> _snakeSegmentsManager;
    engine::Ref<Field> _field;
    std::shared_ptr<SnakeSegmentPool> _snakeSegmentPool;
    std::shared_ptr<SnakeManager> _snakeManager;
    std::shared_ptr<BoxSpawner> _boxSpawner;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    std::shared_ptr<FieldStateUpdater> _fieldStateUpdater;
};

}  // namespace Game::MiniGames::Snake
