#pragma once
#include <memory>
#include <string>

#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "customization/presenter/collectables/CollectableObject.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

// The experience of one reward.
class ExperienceCollectable final : public CollectableObject {
public:
    std::string _amountOfXpToken = "xpAmount";

    // Only an experience reward sets the card up.
    void Initialize(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config);
    int Amount() const { return _amount; }

private:
    int _amount = 0;
    std::shared_ptr<const Game::Progression::LevelRewards::ExperienceLevelReward> _config;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
