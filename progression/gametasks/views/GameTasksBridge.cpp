/*
 * Looks up the descriptions config in the container on each call and lets it format the text, with
 * two fixed texts as the fallback.
 */
#include "progression/gametasks/views/GameTasksBridge.h"

#include <memory>

#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "engine/di/Container.h"
#include "progression/gametasks/descriptions/GameTasksDescriptionsSetConfig.h"

namespace Game::GameTasks::Views {

std::string TaskDescription(const GameTask& task, engine::Container& container) {
    using Game::Services::GameTasks::Descriptions::GameTasksDescriptionsSetConfig;
    if (auto descriptions = container.TryResolve<GameTasksDescriptionsSetConfig>())
        return descriptions->GetFormattedDescriptionText(task, container);
    // Without a config the text depends on completion alone.
    return task.IsCompleted() ? "Task done!" : "Complete the task";
}

}  // namespace Game::GameTasks::Views
