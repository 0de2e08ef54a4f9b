/*
 * Sets up the garden energy card from its reward, putting the amount in the title.
 */
#include "customization/presenter/collectables/GardenActionCollectable.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

void GardenActionCollectable::Initialize(
    const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config) {
    auto reward = std::dynamic_pointer_cast<const Game::Progression::LevelRewards::GardenActionReward>(config);
    if (!reward) return;
    // The card counts as one reward whatever the amount: 50 energy shows "50" but dequeues one.
    SetRewardsToDequeueCount(1);
    _config = reward;
    _amount = reward->amount;
    SetTitleToken(_actionAmount, std::to_string(_amount));
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
