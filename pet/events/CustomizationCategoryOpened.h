#pragma once
#include "contracts/customization/service/CustomizationType.h"

namespace Game::InGameEvents {

// A customization category's items screen started.
struct CustomizationCategoryOpened {
    Services::Customization::CustomizationType type = Services::Customization::CustomizationType::Body;
};

}  // namespace Game::InGameEvents
