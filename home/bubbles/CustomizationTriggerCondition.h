/*
 * Asks for the customization bubble when the base's level check passes and the customization
 * service has an item to offer.
 */
#pragma once
#include <memory>

#include "contracts/customization/service/ICustomizationService.h"
#include "home/bubbles/PropertyLevelTriggerCondition.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions {

class CustomizationTriggerCondition final : public PropertyLevelTriggerCondition {
public:
    int ConditionPriority() const override { return 4; }
    BubbleType Type() const override { return BubbleType::Customization; }
    bool IgnoreActivated() const override { return false; }
    // Valid in any context, so a context switch alone is no reason to take this bubble down.
    bool IsValidContext() const override { return true; }
    // The levels are checked first, so the service is asked only once they pass; without a service
    // the answer is no.
    bool CheckIfValid() override {
        // An item to show first: bands alone never make a bubble without one.
        return ValidatePropertyValues() && _customizationService &&
               _customizationService->GetPriorItem(true) != nullptr;
    }
    void Inject(engine::Injector& in) {
        // Without this call the base's own dependencies, which its level check works with, would
        // stay unresolved.
        PropertyLevelTriggerCondition::Inject(in);
        in.TryResolve(_customizationService);
    }

protected:
    std::string_view BubbleId() const override { return "customizationBubbleActivation"; }
    std::string_view RestrictionsId() const override { return ""; }

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions
