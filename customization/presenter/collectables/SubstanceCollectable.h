#pragma once
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"
#include "customization/presenter/collectables/FoodStockCollectable.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

// Jellies to melt into foods, named after their food. Its marker stays as the template sets it.
class SubstanceCollectable final
    : public FoodStockCollectable<Game::Progression::LevelRewards::SubstanceLevelReward> {
public:
    SubstanceCollectable();

protected:
    engine::Task<std::shared_ptr<engine::Sprite>> LoadFoodPicture(
        std::shared_ptr<Game::Services::Food::FoodSpritesProvider> loader,
        std::shared_ptr<const Game::Services::Food::FoodConfig> entry) override;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
