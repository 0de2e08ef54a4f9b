/*
 * Asks for a bubble of type Cleaning on the property levels alone, without a restriction check.
 */
#pragma once
#include "home/bubbles/PropertyLevelTriggerCondition.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions {

class HygieneTriggerCondition final : public PropertyLevelTriggerCondition {
public:
    int ConditionPriority() const override { return 2; }
    // The panel looks its content up by this value, so it decides which content appears.
    BubbleType Type() const override { return BubbleType::Cleaning; }
    bool IgnoreActivated() const override { return false; }
    bool IsValidContext() const override {
        using Game::Contexts::ContextController::ContextType;
        const ContextType current = CurrentContextType();
        // All three contexts have to be ruled out: in Washing, for example, the first two
        // comparisons hold and the last one fails, so the bubble may not stay.
        return current != ContextType::Hygiene && current != ContextType::Cleaning && current != ContextType::Washing;
    }
    bool CheckIfValid() override { return ValidatePropertyValues(); }

protected:
    std::string_view BubbleId() const override { return "hygieneBubbleActivation"; }
    std::string_view RestrictionsId() const override { return ""; }
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions
