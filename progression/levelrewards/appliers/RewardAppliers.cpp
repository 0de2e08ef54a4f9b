/*
 * Turns a reward into the object that pays it out. CreateRewardApplier chooses the applier class
 * from the reward's own type(), and Make casts the reward to its concrete class and lets the
 * container build the applier around it. A null result means the reward cannot be applied, so
 * callers check for it before calling Apply.
 */
#include "progression/levelrewards/appliers/RewardAppliers.h"

#include "progression/levelrewards/appliers/CoinsRewardApplier.h"
#include "progression/levelrewards/appliers/CustomizationRewardApplier.h"
#include "progression/levelrewards/appliers/ExperienceRewardApplier.h"
#include "progression/levelrewards/appliers/FoodRewardApplier.h"
#include "progression/levelrewards/appliers/GardenApplier.h"
#include "progression/levelrewards/appliers/MiniGameApplier.h"
#include "progression/levelrewards/appliers/SoapRewardApplier.h"
#include "progression/levelrewards/appliers/SubstanceRewardApplier.h"

namespace Game::Progression::LevelRewards::Appliers {
namespace {

template <class TApplier, class TReward>
std::shared_ptr<IRewardApplier> Make(engine::Container& container,
                                     const std::shared_ptr<LevelReward>& reward) {
    auto typed = std::dynamic_pointer_cast<TReward>(reward);
    // An object whose class does not match what its type() claims ends here with no applier.
    if (!typed) return nullptr;
    // Handed over as TReward because RewardApplier resolves its reward by that concrete class; the
    // applier then shares ownership of it.
    return container.Instantiate<TApplier>(std::move(typed));
}

}  // namespace

std::shared_ptr<IRewardApplier> CreateRewardApplier(engine::Container& container,
                                                    const std::shared_ptr<LevelReward>& reward) {
    if (!reward) return nullptr;
    switch (reward->type()) {
        case RewardType::Coins:
            return Make<CoinsRewardApplier, CoinsLevelReward>(container, reward);
        case RewardType::Food:
            return Make<FoodRewardApplier, FoodLevelReward>(container, reward);
        case RewardType::Soap:
            return Make<SoapRewardApplier, SoapLevelReward>(container, reward);
        case RewardType::Customization:
            return Make<CustomizationRewardApplier, CustomizationLevelReward>(container, reward);
        case RewardType::Experience:
            return Make<ExperienceRewardApplier, ExperienceLevelReward>(container, reward);
        case RewardType::GardenAction:
            return Make<GardenApplier, GardenActionReward>(container, reward);
        case RewardType::Substance:
            return Make<SubstanceRewardApplier, SubstanceLevelReward>(container, reward);
        case RewardType::MiniGame:
            return Make<MiniGameApplier, MiniGameReward>(container, reward);
    }
    // Reached by a value that no case names, as the switch has no default.
    return nullptr;
}

}  // namespace Game::Progression::LevelRewards::Appliers
