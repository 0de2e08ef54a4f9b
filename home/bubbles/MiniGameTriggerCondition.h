/*
 * Makes the mini-game bubble depend on need bands alone: the base reads them during Initialize
 * under the key given here, and CheckIfValid asks that each of them holds.
 */
#pragma once
#include "home/bubbles/PropertyLevelTriggerCondition.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions {

class MiniGameTriggerCondition final : public PropertyLevelTriggerCondition {
public:
    int ConditionPriority() const override { return 5; }
    BubbleType Type() const override { return BubbleType::MiniGame; }
    bool IgnoreActivated() const override { return false; }
    bool IsValidContext() const override { return true; }
    // Restrictions are not consulted, and an empty band list passes.
    bool CheckIfValid() override { return ValidatePropertyValues(); }

protected:
    std::string_view BubbleId() const override { return "miniGamesBubbleActivation"; }
    std::string_view RestrictionsId() const override { return ""; }
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions
