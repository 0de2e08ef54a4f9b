#pragma once
// Opens the tasks screen on the root stack, for whoever wants to show the tasks.
#include <memory>

#include "engine/di/Injector.h"

namespace Navigation {
class StackNavigator;
}

namespace UI::Root::ScreensNavigator::Screens::Tasks {

class TasksScreenPresenter final {
public:
    void Inject(engine::Injector& in);
    void Present();

private:
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
