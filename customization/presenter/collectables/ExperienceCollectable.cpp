/*
 * Turns an experience reward into the amount shown in the card's title.
 */
#include "customization/presenter/collectables/ExperienceCollectable.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

void ExperienceCollectable::Initialize(
    const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config) {
    // The cast gives null for a null reward as well as for one of another kind, and returning here
    // leaves the card's state untouched.
    auto reward = std::dynamic_pointer_cast<const Game::Progression::LevelRewards::ExperienceLevelReward>(config);
    if (!reward) return;
    SetRewardsToDequeueCount(1);
    _config = reward;
    _amount = reward->experience;
    SetTitleToken(_amountOfXpToken, std::to_string(_amount));
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
