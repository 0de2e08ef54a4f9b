/*
 * Builds the handler's condition list by resolving each condition from the injector, so these
 * types have to be bound before the list is asked for.
 */
#include "home/bubbles/ConditionFactory.h"

#include "home/bubbles/CustomizationTriggerCondition.h"
#include "home/bubbles/EnergyTriggerCondition.h"
#include "home/bubbles/HygieneTriggerCondition.h"
#include "home/bubbles/MiniGameTriggerCondition.h"
#include "home/bubbles/NotEnoughPropertyLevelTrigger.h"
#include "home/bubbles/SatietyTriggerCondition.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers {

std::shared_ptr<ActiveConditions> ConditionFactory::Create(engine::Injector& in) {
    using namespace Conditions;
    auto conditions = std::make_shared<ActiveConditions>();
    // The order counts only between equal priorities. Hygiene (2), energy (3) and customization
    // (4) differ, so their places here do not decide which of them is asked first.
    conditions->list = {in.Resolve<SatietyTriggerCondition>(),  in.Resolve<NotEnoughPropertyLevelTrigger>(),
                        in.Resolve<MiniGameTriggerCondition>(), in.Resolve<HygieneTriggerCondition>(),
                        in.Resolve<EnergyTriggerCondition>(),   in.Resolve<CustomizationTriggerCondition>()};
    return conditions;
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers
