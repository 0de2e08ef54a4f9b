/*
 * Registers the bubble contents, the trigger conditions, the content provider and the handler in
 * the home scene's container. InstallIntoHomeScene is the way in: it climbs from the gauges to
 * their canvas, has the panel created there and hands the container an installer carrying that
 * panel, whose InstallBindings then makes the bindings.
 */
#include "home/bubbles/RequirementsBubbleInstaller.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "home/bubbles/BubbleContentProvider.h"
#include "home/bubbles/BubbleTriggerHandler.h"
#include "home/bubbles/CleaningBubbleContent.h"
#include "home/bubbles/ConditionFactory.h"
#include "home/bubbles/CustomizationBubbleContent.h"
#include "home/bubbles/CustomizationTriggerCondition.h"
#include "home/bubbles/EnergyBubbleContent.h"
#include "home/bubbles/EnergyTriggerCondition.h"
#include "home/bubbles/HygieneTriggerCondition.h"
#include "home/bubbles/InfoBubblePanelPrefab.h"
#include "home/bubbles/MiniGameBubbleContent.h"
#include "home/bubbles/MiniGameTriggerCondition.h"
#include "home/bubbles/NotEnoughPropertyLevelTrigger.h"
#include "home/bubbles/SatietyBubbleContent.h"
#include "home/bubbles/SatietyTriggerCondition.h"
#include "home/bubbles/WashingBubbleContent.h"
#include "home/gauges/BottomPanel.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {

namespace {
// Sharing one instance matters because these objects keep state between calls, such as a pending
// request or the game being shown; a second instance would not see it.
template <class T>
void Single(engine::Container& container) {
    container.Bind<T>().template To<T>().AsSingle();
}
}  // namespace

void RequirementsBubbleInstaller::InstallBindings(engine::Container& container) {
    using namespace Contents;
    using namespace Triggers;
    using namespace Triggers::Conditions;
    // The sprites are copied into a shared object because the installer can be a temporary, as it
    // is in InstallIntoHomeScene. The binding is visible to the energy content alone.
    container.Bind<SleepSprites>()
        .FromInstance(std::make_shared<SleepSprites>(_sleepSprites))
        .WhenInjectedInto<EnergyBubbleContent>();
    Single<WashingBubbleContent>(container);
    Single<SatietyBubbleContent>(container);
    Single<EnergyBubbleContent>(container);
    Single<CleaningBubbleContent>(container);
    Single<HygieneBubbleContent>(container);
    Single<MiniGameBubbleContent>(container);
    Single<CustomizationBubbleContent>(container);
    Single<BubbleContentProvider>(container);
    Single<SatietyTriggerCondition>(container);
    // Keep this above the BubbleTriggerHandler binding. The other way round, the handler would
    // evaluate a refused need before it was recorded, and CheckIfValid would still return false.
    Single<NotEnoughPropertyLevelTrigger>(container);
    Single<MiniGameTriggerCondition>(container);
    Single<HygieneTriggerCondition>(container);
    Single<EnergyTriggerCondition>(container);
    Single<CustomizationTriggerCondition>(container);
    // Made by a factory function and bound under an id, so a consumer has to ask for the set with
    // the same kId.
    container.Bind<ActiveConditions>().FromMethod(&ConditionFactory::Create).WithId(ActiveConditions::kId);
    Single<BubbleTriggerHandler>(container);
    // Bound weakly, so the container does not keep the panel alive. With no panel the binding is
    // left out, and consumers must cope with its absence.
    if (InfoBubblePanel* panel = _bubblePanel.Get())
        container.Bind<InfoBubblePanel>().FromWeak(engine::Ref<InfoBubblePanel>(panel).Weak());
}

void RequirementsBubbleInstaller::InstallIntoHomeScene(engine::Container& container) {
    auto gauges = container.TryResolve<BottomPanel::BottomPanel>();
    // Each step passes a null on, so the one test of canvas covers missing gauges, a missing
    // transform and a row without a parent.
    engine::Transform* row = gauges ? gauges->GetTransform() : nullptr;
    engine::Transform* canvas = row ? row->GetParent() : nullptr;
    if (!canvas) {
        engine::Log::Error("the home scene has no requirement bubble: the gauges' canvas is missing");
        return;
    }
    // Reached only with a canvas, so no panel is created and nothing is bound when the gauges are
    // missing.
    container.Install(RequirementsBubbleInstaller(InfoBubblePanelPrefab::DefaultSleepSprites(),
                                                  InfoBubblePanelPrefab::Create(canvas)));
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
