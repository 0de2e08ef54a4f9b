/*
 * Queues a banner for a made-up completed task, taking icon and title from the same descriptions
 * config that GameTasksNotificationsPresenter::ShowBanner uses, but without the presenter's
 * tutorial and blocking checks. The constant at the end makes Open reachable by name through the
 * openers registry, and is set up during static initialization.
 */
#include "progression/gametasks/GameTaskNotificationOpener.h"

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"
#include "progression/gametasks/descriptions/GameTasksDescriptionsSetConfig.h"
#include "progression/gametasks/tasks/generic/UseSoapMultipleTimesTask.h"
#include "ui/notifications/GameNotificationScreen.h"

namespace Game::Services::GameTasks {

engine::Task<> GameTaskNotificationOpener::Open(engine::Container& project) {
    auto task = std::make_shared<Tasks::Implementations::Generic::UseSoapMultipleTimesTask>();
    // Target and last value are equal, 3 of 3, so the task counts as finished without its
    // dependencies being resolved.
    task->_targetUsesCount = 3;
    task->lastValue = 3;
    std::shared_ptr<engine::Sprite> icon;
    std::string title;
    // Without the config the banner is still queued, with a null icon and an empty title.
    if (auto descriptions = project.TryResolve<Descriptions::GameTasksDescriptionsSetConfig>()) {
        icon = descriptions->GetTaskSprite(*task);
        title = descriptions->GetFormattedDescriptionText(*task, project);
    }
    using UI::Root::GameNotificationsNavigator::Screens::GameNotificationScreen;
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootGameNotifications)
        ->Enqueue<GameNotificationScreen>(
            GameNotificationScreen::GetContextDecorator(icon, title, "50", task));
    co_return;
}

namespace {
const Navigation::Openers::Registration taskNotificationOpener{
    "task-notification", "a finished task sliding down from the top", &GameTaskNotificationOpener::Open};
}  // namespace

}  // namespace Game::Services::GameTasks
