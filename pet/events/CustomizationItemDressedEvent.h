#pragma once
#include <memory>

#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::InGameEvents {

// An item was selected and saved as worn.
struct CustomizationItemDressedEvent {
    std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> item;
};

}  // namespace Game::InGameEvents
