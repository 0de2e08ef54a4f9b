/*
 * Registers an opener under "fortune-wheel" that pushes the wheel screen onto the root screen
 * stack. Push is not awaited, so the task finishes in the same run.
 */
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/fortunewheel/FortuneWheelScreen.h"

namespace Game::Progression::FortuneWheel {
namespace {

engine::Task<> OpenFortuneWheel(engine::Container& project) {
    project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens)->Push<FortuneWheelScreen>();
    co_return;
}
// A namespace-scope object, so its constructor runs during static initialisation.
const Navigation::Openers::Registration fortuneWheelOpener{
    "fortune-wheel", "the fortune wheel the balloon's gift opens, its free spin ready", &OpenFortuneWheel};

}  // namespace
}  // namespace Game::Progression::FortuneWheel
