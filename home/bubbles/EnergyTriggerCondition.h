/*
 * Asks for the energy bubble when both the restrictions and the property levels allow it.
 */
#pragma once
#include "home/bubbles/PropertyLevelTriggerCondition.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions {

class EnergyTriggerCondition final : public PropertyLevelTriggerCondition {
public:
    // Asked after hygiene at 2 and before customization at 4.
    int ConditionPriority() const override { return 3; }
    BubbleType Type() const override { return BubbleType::Energy; }
    bool IgnoreActivated() const override { return false; }
    bool IsValidContext() const override {
        using Game::Contexts::ContextController::ContextType;
        // A tap leads to the energy context, so a bubble still showing there would lead nowhere.
        return CurrentContextType() != ContextType::Energy;
    }
    // Restrictions come first; when they fail, the levels are not looked at.
    bool CheckIfValid() override { return ValidateRestrictions() && ValidatePropertyValues(); }

protected:
    std::string_view BubbleId() const override { return "sleepingBubbleActivation"; }
    std::string_view RestrictionsId() const override { return "sleepingRestrictions"; }
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions
