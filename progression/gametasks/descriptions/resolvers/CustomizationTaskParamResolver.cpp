/*
 * Turns the item id of a customization task into the item's full name by asking the customization
 * service. Another task type, a missing service or an id for which no item is found gives the
 * empty text, so a caller must be ready for it.
 */
#include "progression/gametasks/descriptions/resolvers/CustomizationTaskParamResolver.h"

#include <string>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/gametasks/tasks/ICustomizationTask.h"

namespace Game::Services::GameTasks::Descriptions {

std::string CustomizationTaskParamResolver::Resolve(const Game::GameTasks::GameTask& task,
                                                    engine::Container& container) const {
    const auto* item = dynamic_cast<const Game::GameTasks::ICustomizationTask*>(&task);
    const auto customization = container.TryResolve<Game::Services::Customization::ICustomizationService>();
    if (!item || !customization) return {};
    const auto config = customization->FindActualItem(item->ItemId());
    return config ? config->FullName() : std::string();
}

}  // namespace Game::Services::GameTasks::Descriptions
