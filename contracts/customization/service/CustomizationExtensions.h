#pragma once
#include <memory>
#include <vector>

#include "contracts/customization/service/CustomizationType.h"
#include "contracts/pet/customization/CustomizationProfile.h"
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

    // The item the profile holds in the slot of the type; none for an empty slot or a type without one.
    static std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> WornItem(
        const Quorbeline::View::Customization::CustomizationProfile& profile, CustomizationType type) {
        switch (type) {
            case CustomizationType::Body: return profile.body;
            case CustomizationType::Eyes: return profile.eyes;
            case CustomizationType::Brows: return profile.brows;
            case CustomizationType::Nose: return profile.nose;
            case CustomizationType::Hat: return profile.hat;
            case CustomizationType::Chin: return profile.chin;
            case CustomizationType::Teeth: return profile.teeth;
            case CustomizationType::BodyPattern:
            case CustomizationType::Stickers: break;
        }
        return nullptr;
    }
    // The slot of the type takes what `from` holds there, an empty slot included; false (nothing changes) for
    // a type without a slot.
    static bool CopySlot(Quorbeline::View::Customization::CustomizationProfile& to,
                         const Quorbeline::View::Customization::CustomizationProfile& from, CustomizationType type) {
        switch (type) {
            case CustomizationType::Body: to.body = from.body; return true;
            case CustomizationType::Eyes: to.eyes = from.eyes; return true;
            case CustomizationType::Brows: to.brows = from.brows; return true;
            case CustomizationType::Nose: to.nose = from.nose; return true;
            case CustomizationType::Hat: to.hat = from.hat; return true;
            case CustomizationType::Chin: to.chin = from.chin; return true;
            case CustomizationType::Teeth: to.teeth = from.teeth; return true;
            case CustomizationType::BodyPattern:
            case CustomizationType::Stickers: break;
        }
        return false;
    }

    // The items of the type's config class, as the set lists them by class; none for a type without
    // items. TSet is the item set (its class sits above this folder).
    template <class TSet>
    static std::vector<std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig>>
    GetConfigsByCustomizationType(const TSet& config, CustomizationType type) {
        namespace Generic = Quorbeline::View::Customization::Configs::Generic;
        switch (type) {
            case CustomizationType::Body: return config.template GetItemsByType<Generic::BodyConfig>();
            case CustomizationType::Eyes: return config.template GetItemsByType<Generic::EyesConfig>();
            case CustomizationType::Brows: return config.template GetItemsByType<Generic::BrowsConfig>();
            case CustomizationType::Nose: return config.template GetItemsByType<Generic::NoseConfig>();
            case CustomizationType::Hat: return config.template GetItemsByType<Generic::HatConfig>();
            case CustomizationType::Chin: return config.template GetItemsByType<Generic::ChinConfig>();
            case CustomizationType::Teeth: return config.template GetItemsByType<Generic::TeethConfig>();
            case CustomizationType::BodyPattern:
            case CustomizationType::Stickers: break;
        }
        return {};
    }
};

}  // namespace Game::Services::Customization
