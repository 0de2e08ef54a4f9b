#pragma once
#include <memory>

#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::InGameEvents {

// An item was unlocked as new.
struct NewCustomizationUnlockedEvent {
    std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> item;
};

}  // namespace Game::InGameEvents
