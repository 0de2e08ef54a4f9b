/*
 * Decides when the satiety bubble may show: it names the config keys for the bands and the
 * restrictions, and leaves reading and comparing them to the base class.
 */
#pragma once
#include "home/bubbles/PropertyLevelTriggerCondition.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions {

class SatietyTriggerCondition final : public PropertyLevelTriggerCondition {
public:
    int ConditionPriority() const override { return 1; }
    BubbleType Type() const override { return BubbleType::Satiety; }
    bool IgnoreActivated() const override { return false; }
    // False while satiety is the current context, the one a tap on the satiety bubble leads to.
    bool IsValidContext() const override {
        using Game::Contexts::ContextController::ContextType;
        return CurrentContextType() != ContextType::Satiety;
    }
    // Restrictions are asked first; when they fail, the need values are not looked at.
    bool CheckIfValid() override { return ValidateRestrictions() && ValidatePropertyValues(); }

protected:
    std::string_view BubbleId() const override { return "eatingBubbleActivation"; }
    std::string_view RestrictionsId() const override { return "feedingRestrictions"; }
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions
