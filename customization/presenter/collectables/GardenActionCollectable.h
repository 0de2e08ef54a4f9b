#pragma once
#include <memory>
#include <string>

#include "contracts/progression/levelrewards/GardenActionReward.h"
#include "customization/presenter/collectables/CollectableObject.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

// The garden energy of one reward.
class GardenActionCollectable final : public CollectableObject {
public:
    std::string _actionAmount = "actionAmount";

    // Only a garden reward sets the card up.
    void Initialize(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config);
    int Amount() const { return _amount; }

private:
    int _amount = 0;
    std::shared_ptr<const Game::Progression::LevelRewards::GardenActionReward> _config;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
