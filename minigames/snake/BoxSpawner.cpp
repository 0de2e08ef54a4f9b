/*
 * Moves a single box about the field instead of creating new ones. Initialize uses the field's
 * initial cell and TrySpawn a random empty one, both through SpawnAt; Clear hides the box and
 * frees its cell.
 */
#include "minigames/snake/BoxSpawner.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/di/Injector.h"
#include "minigames/snake/Box.h"
#include "minigames/snake/Cell.h"
#include "minigames/snake/Field.h"

namespace Game::MiniGames::Snake {

void BoxSpawner::Inject(engine::Injector& in) {
    _field = engine::Ref<Field>(in.Resolve<Field>());
    _boxInstance = engine::Ref<Box>(in.Resolve<Box>(BOX_INSTANCE_ID));
}

Box* BoxSpawner::GetBox() const { return _boxInstance.Get(); }

void BoxSpawner::Initialize() {
    if (Field* field = _field.Get()) SpawnAt(field->GetInitialBoxCell());
}

void BoxSpawner::SpawnAt(Cell* cell) {
    Box* box = _boxInstance.Get();
    if (!box || !cell) return;
    box->GetGameObject()->SetActive(true);
    // The cell is set first because MoveToCell takes the position from it.
    box->SetCell(cell);
    box->MoveToCell();
    box->MoveAnimation();
}

bool BoxSpawner::TrySpawn() {
    Field* field = _field.Get();
    if (!field) return false;
    std::vector<Cell*> free;
    for (Cell* cell : field->Cells())
        if (!cell->GetContent()) free.push_back(cell);
    // On a full field the box stays where it is and the caller gets false.
    if (free.empty()) return false;
    // The upper bound is exclusive: 5 free cells give an index from 0 to 4.
    SpawnAt(free[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(free.size())))]);
    return true;
}

void BoxSpawner::Clear() {
    Box* box = _boxInstance.Get();
    if (!box) return;
    // The cell is emptied only if it still holds this box, so other content placed there survives.
    if (Cell* cell = box->GetCell(); cell && cell->GetContent() == box) cell->SetContent(nullptr);
    box->GetGameObject()->SetActive(false);
}

}  // namespace Game::MiniGames::Snake
