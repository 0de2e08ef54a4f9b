/*
 * Registers an opener for each item in the shipped item file and runs it on request. Register
 * reads the JSON and stores a callback holding the item's id; when called, OpenPreview waits for
 * the pet tab to settle, dresses the preview in the current profile plus that item, and loads the
 * scene. Item ids are looked up in the service only when an opener runs.
 */
#include "customization/preview/CustomizationPreviewOpeners.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "contracts/customization/service/ICustomizationPreviewService.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "customization/screens/BaseCustomizationScreen.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"
#include "pet/customization/CustomizationItemsSet.h"

namespace Game::Services::Customization {

namespace {

// The pet tab, just shown, becomes active at the end of its entrance and loads the home scene again if it is
// gone: a scene loaded before then would be replaced at once.
constexpr float kSettleSeconds = 1.0f;

// The id is taken by value because the coroutine outlives the call; the container is only
// referenced and must last until the load ends.
engine::Task<> OpenPreview(engine::Container& project, std::string itemId) {
    co_await engine::Delay(kSettleSeconds);
    auto customization = project.Resolve<ICustomizationService>();
    auto preview = project.Resolve<ICustomizationPreviewService>();
    const auto item = customization->FindActualItem(itemId);
    if (!item) throw std::runtime_error("no item \"" + itemId + "\" is in use");
    // The reset overwrites the whole preview profile, so it has to come before the item is tried
    // on. The empty fallback leaves unworn slots empty.
    preview->ResetPreview(customization->CurrentProfile(), {});
    preview->PreviewItem(item);
    co_await UI::Root::ScreensNavigator::Screens::Customization::BaseCustomizationScreen::TryLoadScene(
        preview, project.TryResolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootAlerts));
}

}  // namespace

std::vector<std::string> CustomizationPreviewOpeners::Register(const std::filesystem::path& assetsDir) {
    std::vector<std::string> registered;
    try {
        const auto path = assetsDir / std::string(Quorbeline::View::Customization::CustomizationItemsSet::kAssetPath);
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + path.string());
        const nlohmann::json data = nlohmann::json::parse(in);
        // A missing "items" or "id" throws and ends the loop; openers registered before that entry
        // stay and are returned.
        for (const auto& entry : data.at("items")) {
            const std::string id = entry.at("id").get<std::string>();
            const std::string name = PREFIX + id;
            // A name already taken is skipped and left out of the result, so a repeated id gives
            // one opener. An id of hat_free, for example, becomes "preview:hat_free".
            if (Navigation::Openers::Find(name)) continue;
            Navigation::Openers::Register(name, "the customization close-up, the pet trying " + id + " on",
                                          [id](engine::Container& project) { return OpenPreview(project, id); });
            registered.push_back(name);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("No customization previews to open: {}", e.what());
    }
    return registered;
}

}  // namespace Game::Services::Customization
