/*
 * Registers named openers that wait for the tab to settle and then push one of the customization
 * screens onto the root stack navigator. The category and list openers depend on nothing but
 * constants, so static initialisation registers them; the chest openers need the ids in a JSON
 * asset, so they wait for RegisterChests. Registration stores only a name, a description and a
 * coroutine. Services are resolved from the container when an opener runs, after its delay.
 */
#include "customization/screens/CustomizationScreensOpeners.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "contracts/customization/service/CustomizationType.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "customization/screens/CustomizationCategoryNames.h"
#include "customization/screens/CustomizationChests.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/customization/CustomizationsChestsSetConfig.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {
namespace {

using Game::Services::Customization::CustomizationType;

// The pet tab, just shown, loads the home scene again at the end of its entrance: the close-up loaded
// before then would be replaced at once.
constexpr float kSettleSeconds = 1.0f;

std::shared_ptr<Navigation::StackNavigator> RootScreens(engine::Container& project) {
    return project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
}

// The bool exists so that its initialiser runs the loop during static initialisation; nothing
// called here may count on set-up done in main.
const bool categoriesRegistered = [] {
    for (CustomizationType type : {CustomizationType::Hat, CustomizationType::Eyes, CustomizationType::Brows,
                                   CustomizationType::Nose, CustomizationType::Teeth, CustomizationType::Chin,
                                   CustomizationType::Body}) {
        const std::string name(CustomizationCategoryNames::Name(type));
        Navigation::Openers::Register(
            "customization:" + name, "the items screen of the " + name + " category",
            [type](engine::Container& project) -> engine::Task<> {
                // The captured type lives in the lambda object, not in the coroutine's frame, and
                // is read after this wait, so the registered function must outlive the running
                // task.
                co_await engine::Delay(kSettleSeconds);
                RootScreens(project)->Push<CustomizationItemsScreen>(
                    CustomizationItemsScreen::GetContextDecorator(type, false, nullptr, {}, true));
            });
    }
    return true;
}();

engine::Task<> OpenChests(engine::Container& project) {
    co_await engine::Delay(kSettleSeconds);
    RootScreens(project)->Push<CustomizationChestsSliderScreen>();
}
const Navigation::Openers::Registration chestsOpener{"chests", "the list of the customization chests", &OpenChests};

}  // namespace

std::vector<std::string> CustomizationScreensOpeners::RegisterChests(const std::filesystem::path& assetsDir) {
    std::vector<std::string> registered;
    try {
        const auto path =
            assetsDir / std::string(Game::Quorbeline::View::Customization::CustomizationsChestsSetConfig::kAssetPath);
        std::ifstream in(path);
        // A stream does not throw when opening fails, so the failure is turned into an exception
        // for the catch below.
        if (!in) throw std::runtime_error("cannot read " + path.string());
        const nlohmann::json data = nlohmann::json::parse(in);
        // A missing key or a wrong type throws and ends the loop; chests registered before the bad
        // entry stay registered and are still returned.
        for (const auto& entry : data.at("chests")) {
            const std::string id = entry.at("id").get<std::string>();
            const std::string name = CHEST_PREFIX + id;
            // A repeated id, or a second call, adds nothing and leaves the name out of the result.
            if (Navigation::Openers::Find(name)) continue;
            Navigation::Openers::Register(name, "the customization chest " + id,
                                          [id](engine::Container& project) -> engine::Task<> {
                                              co_await engine::Delay(kSettleSeconds);
                                              auto service = project.Resolve<Game::Services::Customization::ICustomizationService>();
                                              std::shared_ptr<const ChestConfig> chest;
                                              // The file supplied only the id; the config comes
                                              // from the service when the opener runs. Null items
                                              // are skipped, and the first match of the right type
                                              // wins.
                                              for (const auto& item : service->ChestsSetConfig())
                                                  if (!chest && item && item->Id() == id)
                                                      chest = std::dynamic_pointer_cast<const ChestConfig>(item);
                                              // Thrown when the task runs, long after
                                              // RegisterChests has returned, so its catch does not
                                              // see this.
                                              if (!chest) throw std::runtime_error("no chest \"" + id + "\" is in use");
                                              RootScreens(project)->Push<CustomizationChestScreen>(
                                                  CustomizationChestScreen::GetContextDecorator(chest, {}, nullptr));
                                          });
            registered.push_back(name);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("No customization chests to open: {}", e.what());
    }
    return registered;
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
