/*
 * Makes the fridge reachable under the name "fridge": a static object registers, during static
 * initialisation, a coroutine that pushes the screen on the root stack and ends without waiting
 * for it to close.
 */
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/screens/fridge/FridgeScreen.h"

namespace UI::Screens::Fridge {
namespace {

engine::Task<> OpenFridge(engine::Container& project) {
    project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens)->Push<FridgeScreen>();
    co_return;
}

const Navigation::Openers::Registration fridgeOpener{"fridge", "the fridge, whose substances melt into food",
                                                     &OpenFridge};

}  // namespace
}  // namespace UI::Screens::Fridge
