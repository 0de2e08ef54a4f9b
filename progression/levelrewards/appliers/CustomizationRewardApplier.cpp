#include "progression/levelrewards/appliers/CustomizationRewardApplier.h"

#include "contracts/customization/service/ICustomizationService.h"

namespace Game::Progression::LevelRewards::Appliers {

void CustomizationRewardApplier::InjectServices(engine::Injector& in) {
    in.Resolve(_customizationService);
}

engine::Task<> CustomizationRewardApplier::Apply() {
    const auto item = _customizationService->FindActualItem(levelReward->itemId);
    if (!item) co_return;
    // Marked before the unlock, so that whoever hears of the unlock already finds it new. An item owned
    // already is still handed over: the unlock decides what that means.
    _customizationService->MarkUnwatchedItem(levelReward->itemId);
    _customizationService->ForceUnlock(item, true);
    co_return;
}

}  // namespace Game::Progression::LevelRewards::Appliers
