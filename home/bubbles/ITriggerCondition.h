#pragma once
#include <memory>
#include <vector>

#include "home/bubbles/BubbleType.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers {

// One reason to show a bubble. Lower priorities are asked first.
class ITriggerCondition {
public:
    virtual ~ITriggerCondition() = default;

    virtual int ConditionPriority() const = 0;
    virtual BubbleType Type() const = 0;
    // May replace a bubble that is already showing.
    virtual bool IgnoreActivated() const = 0;
    // A showing bubble of this condition may stay in the current context.
    virtual bool IsValidContext() const = 0;
    virtual bool CheckIfValid() = 0;
};

// The conditions the handler evaluates, as the container's factory makes them.
struct ActiveConditions {
    static constexpr const char* kId = "activeConditions";
    std::vector<std::shared_ptr<ITriggerCondition>> list;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers
