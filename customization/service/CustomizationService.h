#pragma once
#include <memory>

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/di/Injector.h"
#include "pet/customization/CustomizationItemsSet.h"

namespace Game::Services::Customization {

// Nothing is bought or dressed yet, so the player wears the items every player starts with; nothing is
// new and there is nothing to point at.
class CustomizationService final : public ICustomizationService {
public:
    void Inject(engine::Injector& in) { in.TryResolve(_items); }

    void Bootstrap() override {}
    Quorbeline::View::Customization::CustomizationProfile CurrentProfile() const override { return DefualtProfile(); }
    Quorbeline::View::Customization::CustomizationProfile DefualtProfile() const override {
        return _items ? _items->DefaultProfile() : Quorbeline::View::Customization::CustomizationProfile{};
    }
    bool ShouldShowBadgeForType(CustomizationType) const override { return false; }
    std::shared_ptr<const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> GetPriorItem(
        bool) const override {
        return nullptr;
    }

private:
    std::shared_ptr<Quorbeline::View::Customization::CustomizationItemsSet> _items;
};

}  // namespace Game::Services::Customization
