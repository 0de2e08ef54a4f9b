/*
 * Looks one cell ahead of the head and, if a segment stands there, starts the game over and ends
 * the step, so that neither growth nor move follows.
 */
#include "minigames/snake/SelfCollisionUpdateHandler.h"

#include "engine/di/Injector.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/Field.h"
#include "minigames/snake/SnakeSegment.h"
#include "minigames/snake/SnakeSegmentsManager.h"

namespace Game::MiniGames::Snake {

void SelfCollisionUpdateHandler::Inject(engine::Injector& in) {
    in.Resolve(_snakeSegmentsManager);
    _field = engine::Ref<Field>(in.Resolve<Field>());
}

engine::Task<bool> SelfCollisionUpdateHandler::Update(Direction direction, std::function<void()> onGameOver) {
    Field* field = _field.Get();
    SnakeSegment* head = _snakeSegmentsManager->Head();
    if (!field || !head) co_return false;
    Cell* next = field->GetNeighbourCell(head->GetCell(), direction);
    // An empty cell and the box both fail the cast, and the step goes on to the next stage.
    if (!next || !dynamic_cast<SnakeSegment*>(next->GetContent())) co_return false;
    if (onGameOver) onGameOver();
    _onCollision.Invoke();
    co_return true;
}

}  // namespace Game::MiniGames::Snake
