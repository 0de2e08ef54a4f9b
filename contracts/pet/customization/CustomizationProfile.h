#pragma once
// Which item the pet wears in each slot; an empty slot holds nothing. Two profiles are equal when every
// slot holds the very same item object.
#include <memory>
#include <vector>

#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "contracts/pet/customization/configs/generic/BodyConfig.h"
#include "contracts/pet/customization/configs/generic/BrowsConfig.h"
#include "contracts/pet/customization/configs/generic/ChinConfig.h"
#include "contracts/pet/customization/configs/generic/EyesConfig.h"
#include "contracts/pet/customization/configs/generic/HatConfig.h"
#include "contracts/pet/customization/configs/generic/NoseConfig.h"
#include "contracts/pet/customization/configs/generic/TeethConfig.h"

namespace Game::Quorbeline::View::Customization {

struct CustomizationProfile {
    template <class T>
    using Slot = std::shared_ptr<const T>;

    Slot<Configs::Generic::BodyConfig> body;
    Slot<Configs::Generic::BrowsConfig> brows;
    Slot<Configs::Generic::ChinConfig> chin;
    Slot<Configs::Generic::EyesConfig> eyes;
    Slot<Configs::Generic::HatConfig> hat;
    Slot<Configs::Generic::NoseConfig> nose;
    Slot<Configs::Generic::TeethConfig> teeth;

    bool operator==(const CustomizationProfile&) const = default;

    // Whether the item's own slot holds this very item; false for none and for an item of no slot.
    bool IsSelected(const Configs::BaseCustomizationItemConfig* item) const;
    // The filled slots: body, brows, chin, eyes, hat, nose, teeth.
    std::vector<std::shared_ptr<const Configs::BaseCustomizationItemConfig>> CreateCurrentItemsList() const;
    // Puts the item in its slot; false (nothing changes) for an item of no slot.
    bool Set(std::shared_ptr<const Configs::BaseCustomizationItemConfig> item);
};

}  // namespace Game::Quorbeline::View::Customization
