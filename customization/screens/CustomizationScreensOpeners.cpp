// `--open customization:<Type>`: that category's items screen over the main screen, as its tab button opens it.
#include <string>

#include "contracts/customization/service/CustomizationType.h"
#include "customization/screens/CustomizationCategoryNames.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/StackNavigator.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {
namespace {

using Game::Services::Customization::CustomizationType;

constexpr float kSettleSeconds = 1.0f;

const bool registered = [] {
    for (CustomizationType type : {CustomizationType::Hat, CustomizationType::Eyes, CustomizationType::Brows,
                                   CustomizationType::Nose, CustomizationType::Teeth, CustomizationType::Chin,
                                   CustomizationType::Body}) {
        const std::string name(CustomizationCategoryNames::Name(type));
        Navigation::Openers::Register(
            "customization:" + name, "the items screen of the " + name + " category",
            [type](engine::Container& project) -> engine::Task<> {
                // The pet tab, just shown, loads the home scene again at the end of its entrance: the
                // close-up loaded before then would be replaced at once.
                co_await engine::Delay(kSettleSeconds);
                auto screens = project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
                screens->Push<CustomizationItemsScreen>(
                    CustomizationItemsScreen::GetContextDecorator(type, false, nullptr, {}, true));
                co_return;
            });
    }
    return true;
}();

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Customization
