#pragma once
// The pictures and names of gifts, for the views that show what a present, a wheel slot or a day holds.
// Each owner keeps one: the sprites it loads are let go with it.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "contracts/progression/levelrewards/LevelReward.h"

namespace Game::Services::Food {
class FoodSpritesProvider;
class IFoodService;
}  // namespace Game::Services::Food
namespace Game::Services::Washing {
class IWashingService;
class SoapProvider;
}  // namespace Game::Services::Washing
namespace Game::Services::Customization {
class ICustomizationService;
}

namespace Game::Progression::Presents {

class RewardPictures {
public:
    explicit RewardPictures(engine::Container& parent);
    ~RewardPictures();
    RewardPictures(const RewardPictures&) = delete;
    RewardPictures& operator=(const RewardPictures&) = delete;

    // The picture of a food, substance or soap gift from its configuration; none for other kinds (their
    // views draw their own), or when the configuration is missing.
    engine::Task<std::shared_ptr<engine::Sprite>> SpriteOf(std::shared_ptr<const Game::Progression::LevelRewards::LevelReward> reward);
    // The gift's localized name: the food's, the soap's or the item's; "" for other kinds.
    std::string NameOf(const Game::Progression::LevelRewards::LevelReward& reward) const;

private:
    std::shared_ptr<engine::Container> _container;
    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
    std::shared_ptr<Game::Services::Washing::IWashingService> _washingService;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<Game::Services::Food::FoodSpritesProvider> _foodSprites;
    std::shared_ptr<Game::Services::Washing::SoapProvider> _soapSprites;
};

}  // namespace Game::Progression::Presents
