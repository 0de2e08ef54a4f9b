/*
 * Shows the preview picture of the customization item a task names. The task type decides whether
 * the preview applies, and Fill looks up the item through the container.
 */
#include "progression/gametasks/descriptions/previews/CustomizationTaskPreview.h"

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/gametasks/tasks/ICustomizationTask.h"
#include "engine/di/Container.h"

namespace Game::Services::GameTasks::Previews {

bool CustomizationTaskPreview::IsMatching(const Game::GameTasks::GameTask& task) const {
    return dynamic_cast<const Game::GameTasks::ICustomizationTask*>(&task) != nullptr;
}

void CustomizationTaskPreview::Fill(const Game::GameTasks::GameTask& task, engine::Transform*) {
    const auto* item = dynamic_cast<const Game::GameTasks::ICustomizationTask*>(&task);
    auto container = _container.lock();
    // Another kind of task, or a container that is already gone, leaves the image as it was.
    if (!item || !container) return;
    const auto customization = container->TryResolve<Game::Services::Customization::ICustomizationService>();
    // A missing service and an unknown item both end up as null, so the single check below covers
    // them.
    const auto config = customization ? customization->FindActualItem(item->ItemId()) : nullptr;
    if (config) LoadAndShow(config->PreviewSpriteReference());
}

}  // namespace Game::Services::GameTasks::Previews
