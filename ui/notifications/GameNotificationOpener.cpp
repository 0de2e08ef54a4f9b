// `--open task-notification`: a finished task announced over whatever is shown.
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/ui/UiSprites.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"
#include "contracts/progression/gametasks/tasks/UseSoapMultipleTimesTask.h"
#include "contracts/progression/gametasks/testing/InertGameTask.h"
#include "ui/notifications/GameNotificationScreen.h"

namespace UI::Root::GameNotificationsNavigator::Screens {
namespace {

// Puts the screen on the notifications queue, apart from the modals queue, and returns without
// waiting for it to leave. The third text is the bare experience amount: the screen adds the sign
// and unit, so "25" shows as "+25 XP".
engine::Task<> OpenTaskNotification(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootGameNotifications)
        ->Enqueue<GameNotificationScreen>(GameNotificationScreen::GetContextDecorator(
            engine::UiSprites::Emoji(U'\U0001F9FC', 128), "Use soap 3 times", "25",
            std::make_shared<Game::GameTasks::Testing::InertGameTask<Game::GameTasks::UseSoapMultipleTimesTask>>()));
    // Nothing is awaited above, so this statement is what makes the function a coroutine.
    co_return;
}
// Constructing this namespace-scope object does the registering, so no other code here has to call
// the opener.
const Navigation::Openers::Registration taskNotificationOpener{
    "task-notification", "a finished task sliding down from the top", &OpenTaskNotification};

}  // namespace

}  // namespace UI::Root::GameNotificationsNavigator::Screens
