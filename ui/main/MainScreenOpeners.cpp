// `--open tab:NAME`: the main screen on that tab, switched in place when it is already the root screen.
#include <memory>
#include <utility>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/CustomizationTabNavAction.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/main/navactions/GardenTabNavAction.h"
#include "ui/main/navactions/QuorbelineTabNavAction.h"
#include "ui/main/navactions/TasksTabNavAction.h"

namespace UI::Root::ScreensNavigator::Screens::Main {
namespace {

// Reuses a main screen that is already current on the root stack, and otherwise resets the stack
// to a new one. In the second case the action travels in the context decorator, gets bound for the
// new screen and is run by its Start.
template <class TAction>
engine::Task<> OpenTab(engine::Container& project) {
    auto screens = project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
    auto action = std::make_shared<TAction>();
    // The cast is null both for another kind of screen and for an empty stack, and both take the
    // reset path.
    if (auto* main = dynamic_cast<MainScreen*>(screens->GetCurrent()))
        main->Navigate(*action);
    else
        screens->ResetTo<MainScreen>(MainScreen::GetContextDecorator(std::move(action)));
    // Nothing is awaited here; the co_return is what makes the function a coroutine, as its Task
    // return type needs.
    co_return;
}

using namespace NavActions::Generic;
// Each registration pairs an opener name with its own instantiation of OpenTab. The part after
// "tab:" is spelled like the tab's id in the bar, with the same capitals.
const Navigation::Openers::Registration petTab{"tab:Quorbeline", "the main screen on the pet tab",
                                               &OpenTab<QuorbelineTabNavAction>};
const Navigation::Openers::Registration gamesTab{"tab:Games", "the main screen on the mini-games tab",
                                                 &OpenTab<GamesTabNavAction>};
const Navigation::Openers::Registration customizationTab{
    "tab:Customization", "the main screen on the customization tab", &OpenTab<CustomizationTabNavAction>};
const Navigation::Openers::Registration tasksTab{"tab:Tasks", "the main screen on the tasks tab",
                                                 &OpenTab<TasksTabNavAction>};
const Navigation::Openers::Registration gardenTab{"tab:Garden", "the main screen on the garden tab",
                                                  &OpenTab<GardenTabNavAction>};

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Main
