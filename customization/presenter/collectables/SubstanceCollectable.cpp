/*
 * Gives the jelly card its own texts and picks the substance sprite, not the food's, while the
 * template base does the lookup.
 */
#include "customization/presenter/collectables/SubstanceCollectable.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

SubstanceCollectable::SubstanceCollectable() {
    _singleLocalizationKey = "presenter.substance.single";
    _multipleLocalizationKey = "presenter.substance.multiple";
    _oneLocalizationKey = "presenter.substance.title";
    _amountToken = "substanceAmount";
    _nameToken = "substanceName";
}

engine::Task<std::shared_ptr<engine::Sprite>> SubstanceCollectable::LoadFoodPicture(
    std::shared_ptr<Game::Services::Food::FoodSpritesProvider> loader,
    std::shared_ptr<const Game::Services::Food::FoodConfig> entry) {
    // The coroutine owns both pointers, so provider and configuration last until the sprite
    // arrives.
    co_return co_await loader->GetSubstanceSprite(*entry);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
