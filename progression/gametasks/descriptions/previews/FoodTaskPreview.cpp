/*
 * Shows the food a task asks for, or its jelly while the player has none. Fill takes both the
 * config and the current count from the food service.
 */
#include "progression/gametasks/descriptions/previews/FoodTaskPreview.h"

#include "contracts/progression/gametasks/tasks/IFoodTask.h"
#include "engine/di/Container.h"
#include "pet/food/IFoodService.h"

namespace Game::Services::GameTasks::Previews {

bool FoodTaskPreview::IsMatching(const Game::GameTasks::GameTask& task) const {
    return dynamic_cast<const Game::GameTasks::IFoodTask*>(&task) != nullptr;
}

void FoodTaskPreview::Fill(const Game::GameTasks::GameTask& task, engine::Transform*) {
    const auto* food = dynamic_cast<const Game::GameTasks::IFoodTask*>(&task);
    // Locking keeps the container alive until Fill returns; a null result means it is already
    // destroyed.
    auto container = _container.lock();
    if (!food || !container) return;
    const auto service = container->TryResolve<Game::Services::Food::IFoodService>();
    const auto config = service ? service->GetFoodConfigByType(food->FoodType()) : nullptr;
    // Past this point the service is known to exist too, since a config can only have come from
    // it.
    if (!config) return;
    // Read once per Fill, so a picture already shown does not follow later changes in the count.
    const auto record = service->GetFoodRecordByType(food->FoodType());
    // With none of that food, the jelly it is melted from.
    LoadAndShow(!record || record->count <= 0 ? config->SubstanceSprite() : config->FoodSprite());
}

}  // namespace Game::Services::GameTasks::Previews
