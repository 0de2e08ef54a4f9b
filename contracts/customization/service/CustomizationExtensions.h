#pragma once
#include <memory>

#include "contracts/customization/service/CustomizationType.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "contracts/pet/customization/configs/generic/BodyConfig.h"
#include "contracts/pet/customization/configs/generic/BrowsConfig.h"
#include "contracts/pet/customization/configs/generic/ChinConfig.h"
#include "contracts/pet/customization/configs/generic/EyesConfig.h"
#include "contracts/pet/customization/configs/generic/HatConfig.h"
#include "contracts/pet/customization/configs/generic/NoseConfig.h"
#include "contracts/pet/customization/configs/generic/TeethConfig.h"

namespace Game::Services::Customization {

// Header-only: the pet's statistics, below this folder, map dressed items too.
class CustomizationExtensions {
public:
    // The category of an item by its config class; Body when there is none or the class has no category.
    static CustomizationType GetCustomizationTypeByType(
        const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig* config) {
        namespace Generic = Quorbeline::View::Customization::Configs::Generic;
        if (dynamic_cast<const Generic::EyesConfig*>(config)) return CustomizationType::Eyes;
        if (dynamic_cast<const Generic::BrowsConfig*>(config)) return CustomizationType::Brows;
        if (dynamic_cast<const Generic::NoseConfig*>(config)) return CustomizationType::Nose;
        if (dynamic_cast<const Generic::HatConfig*>(config)) return CustomizationType::Hat;
        if (dynamic_cast<const Generic::ChinConfig*>(config)) return CustomizationType::Chin;
        if (dynamic_cast<const Generic::TeethConfig*>(config)) return CustomizationType::Teeth;
        return CustomizationType::Body;
    }
};

}  // namespace Game::Services::Customization
