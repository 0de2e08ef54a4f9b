/*
 * Supplies the satiety bubble with food: LoadPictures fills the picture set from the food configs,
 * and Owned lists the kinds the user has, in the form that Pick takes to leave them out.
 */
#include "home/bubbles/SatietyBubbleContent.h"

#include "engine/di/Container.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

using Game::Services::Food::FoodType;

void SatietyBubbleContent::Inject(engine::Injector& in) {
    in.TryResolve(_contextControlSystem);
    in.TryResolve(_foodService);
    in.TryResolve(_foodConfigSet);
    // Its own: the scene's other pictures of food are let go with their screens.
    _foodSpritesProvider = in.GetContainer().Instantiate<Game::Services::Food::FoodSpritesProvider>();
}

void SatietyBubbleContent::LateDispose() {
    // Relies on Inject having created the provider; the pointer is not tested.
    _foodSpritesProvider->LateDispose();
}

engine::Task<> SatietyBubbleContent::LoadPictures(LackingItemsPictures<FoodType>& pictures) {
    if (!_foodConfigSet) co_return;
    for (const auto& config : _foodConfigSet->FoodConfigs())
        if (config) pictures.Store(config->Type(), co_await _foodSpritesProvider->GetFoodSprite(*config));
    // Set after the last sprite has been awaited, so on a first load Pick returns null until the
    // pictures are in place.
    pictures.SetAvailable(_foodConfigSet->GetAllAvailableFood());
}

std::vector<FoodType> SatietyBubbleContent::Owned() const {
    // Without the food service nothing counts as owned, so each available kind is a candidate.
    return _foodService ? _foodService->GetAllFoodThatUserHave() : std::vector<FoodType>{};
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
