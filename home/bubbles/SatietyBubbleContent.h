/*
 * Fits food into the stock bubble. The base class asks Owned which foods the player has, picks a
 * picture from those LoadPictures stored, and handles the tap with the context given to its
 * constructor.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/di/Injector.h"
#include "home/bubbles/StockBubbleContent.h"
#include "pet/food/FoodRecord.h"

namespace Game::Services::Food {
class IFoodService;
class FoodConfigSet;
class FoodSpritesProvider;
}  // namespace Game::Services::Food

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

// A food the player does not own yet; a tap switches to the satiety context.
class SatietyBubbleContent final : public StockBubbleContent<Game::Services::Food::FoodType> {
public:
    // The base keeps the name as a string_view, so it must outlive the content, as a literal does.
    SatietyBubbleContent() : StockBubbleContent("Satiety", ContextType::Satiety) {}
    void Inject(engine::Injector& in);
    void LateDispose() override;

protected:
    // Awaited by the base's Prewarm, which marks the pictures ready only after this task has
    // succeeded.
    engine::Task<> LoadPictures(LackingItemsPictures<Game::Services::Food::FoodType>& pictures) override;
    std::vector<Game::Services::Food::FoodType> Owned() const override;

private:
    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
    std::shared_ptr<Game::Services::Food::FoodSpritesProvider> _foodSpritesProvider;
    std::shared_ptr<Game::Services::Food::FoodConfigSet> _foodConfigSet;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
