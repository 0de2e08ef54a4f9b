#pragma once
// The profile the pet wears in the customization scene: what it is dressed in with the item under
// consideration tried on, owned or not; and the loading of that scene. Never saved. The defaults are a
// stand-in's that shows nothing.
#include <memory>

#include "contracts/customization/service/CustomizationType.h"
#include "contracts/pet/customization/CustomizationProfile.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "engine/async/Task.h"

namespace Game::Services::Customization {

class ICustomizationPreviewService {
public:
    using Profile = Quorbeline::View::Customization::CustomizationProfile;
    using Item = std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig>;

    virtual ~ICustomizationPreviewService() = default;

    virtual Profile CurrentPreviewProfile() const { return {}; }
    // Synchronous start, by the game bootstrap: every slot empty.
    virtual void Bootstrap() = 0;
    // Puts the item into its slot; an owned item is marked looked at. None is ignored with a warning.
    virtual void PreviewItem(const Item&) {}
    // The preview becomes resetProfile, each slot it leaves empty taking fallBackProfile's item.
    virtual void ResetPreview(const Profile& /*resetProfile*/, const Profile& /*fallBackProfile*/) {}
    // The slot of the type takes defaultProfile's item of that slot (maybe none); nothing for a type without one.
    virtual void SetDefaultByType(CustomizationType, const Profile& /*defaultProfile*/) {}
    // Loads the customization scene unless it is loaded; a request while a load runs joins it. A failed load
    // fails the task.
    virtual engine::Task<> RequestPreviewSceneLoading() { co_return; }
    virtual bool IsPreviewSceneLoaded() const { return false; }
    // The preview slot of the type holds defaultProfile's item (two empty slots are the same); false for a
    // type without a slot.
    virtual bool IsDefault(CustomizationType, const Profile& /*defaultProfile*/) const { return false; }
    // The preview slot of the type is filled; false for a type without a slot.
    virtual bool IsAnyOfTypeSelected(CustomizationType) const { return false; }
};

}  // namespace Game::Services::Customization
