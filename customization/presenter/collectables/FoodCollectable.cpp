/*
 * Supplies what sets the food card apart from its shared base: text keys, token names and the
 * picture.
 */
#include "customization/presenter/collectables/FoodCollectable.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

FoodCollectable::FoodCollectable() {
    _singleLocalizationKey = "presenter.food.single";
    _multipleLocalizationKey = "presenter.food.multiple";
    _oneLocalizationKey = "presenter.food.title";
    _amountToken = "foodAmount";
    _nameToken = "foodName";
}

void FoodCollectable::Awake() {
    FoodStockCollectable::Awake();
    // Comes after the base's own `Awake`, so that the hidden state is the one that stays.
    SetTargetShown(false);
}

engine::Task<std::shared_ptr<engine::Sprite>> FoodCollectable::LoadFoodPicture(
    std::shared_ptr<Game::Services::Food::FoodSpritesProvider> loader,
    std::shared_ptr<const Game::Services::Food::FoodConfig> entry) {
    // Both pointers are taken by value, which keeps loader and entry alive while the coroutine
    // waits.
    co_return co_await loader->GetFoodSprite(*entry);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
