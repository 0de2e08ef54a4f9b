#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "home/bubbles/ITriggerCondition.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers {

// The container's factory for the handler's list: the bound single conditions, in the order the
// handler's stable sort keeps for equal priorities.
class ConditionFactory {
public:
    static std::shared_ptr<ActiveConditions> Create(engine::Injector& in);
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers
