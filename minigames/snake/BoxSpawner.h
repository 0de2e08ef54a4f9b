#pragma once
// Places the box: the first two in fixed cells, every later one in a random free cell.
#include <memory>

#include "engine/core/Object.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames::Snake {

class Box;
class Cell;
class Field;

class BoxSpawner final {
public:
    static constexpr const char* BOX_INSTANCE_ID = "_boxInstance";

    void Inject(engine::Injector& in);

    void Initialize();
    void SpawnAt(Cell* cell);
    // False when no cell is free; the box stays hidden then.
    bool TrySpawn();
    void Clear();
    Box* GetBox() const;

private:
    engine::Ref<Field> _field;
    engine::Ref<Box> _boxInstance;
};

}  // namespace Game::MiniGames::Snake
