/*
 * Fixes the shared food stock card to the food level reward, adding only its texts, its state on
 * waking and the source of its picture, while the rest of the behaviour stays in the base.
 */
#pragma once
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "customization/presenter/collectables/FoodStockCollectable.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

// Foods for the fridge.
class FoodCollectable final : public FoodStockCollectable<Game::Progression::LevelRewards::FoodLevelReward> {
public:
    FoodCollectable();
    void Awake() override;

protected:
    engine::Task<std::shared_ptr<engine::Sprite>> LoadFoodPicture(
        std::shared_ptr<Game::Services::Food::FoodSpritesProvider> loader,
        std::shared_ptr<const Game::Services::Food::FoodConfig> entry) override;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
