#pragma once
#include <memory>

#include "contracts/customization/service/CustomizationType.h"
#include "contracts/pet/customization/CustomizationProfile.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::Services::Customization {

class ICustomizationService {
public:
    virtual ~ICustomizationService() = default;

    // Synchronous start, by the game bootstrap.
    virtual void Bootstrap() = 0;
    // What the player wears, and what every player starts with; a service that knows no items has the
    // empty profile for both.
    virtual Quorbeline::View::Customization::CustomizationProfile CurrentProfile() const { return {}; }
    virtual Quorbeline::View::Customization::CustomizationProfile DefualtProfile() const { return {}; }

    // Whether the category has an item the player has not looked at, or one to buy now and not owned.
    virtual bool ShouldShowBadgeForType(CustomizationType type) const = 0;
    // A random item of the active set; with unwatchedOnly, among those already looked at. None if none.
    virtual std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig>
    GetPriorItem(bool unwatchedOnly) const = 0;
};

}  // namespace Game::Services::Customization
