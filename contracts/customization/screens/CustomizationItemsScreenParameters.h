#pragma once
#include <functional>
#include <memory>

#include "contracts/customization/service/CustomizationType.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

// What an opener of a category's items binds, through its context decorator, for the screen about to be
// made. No preview item and no close action: the screen shows the category from its start.
struct CustomizationItemsScreenParameters {
    using ItemConfig = Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;
    using CloseAction = std::function<void()>;

    Game::Services::Customization::CustomizationType type = Game::Services::Customization::CustomizationType::Body;
    bool isPreview = false;
    std::shared_ptr<ItemConfig> previewItem;
    CloseAction onClose;
    bool interOnClose = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
