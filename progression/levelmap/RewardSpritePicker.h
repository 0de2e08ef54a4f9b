#pragma once
// How a level's picture is chosen and loaded, shared by the map's loader and the stand-alone one: the
// free rewards by kind priority (customization, food, coins, soap, substance; an unlisted kind first), the
// coin picture for coins, the picture of one rewarded food or soap kind (a kind sold for coins before one
// sold for an advert), the preview of a customization item. Each picture reference is loaded once and
// held until Release.
#include <memory>
#include <vector>

#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/render/Sprite.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"
#include "contracts/foundation/engine/assets/AssetReference.h"

namespace engine {
class Injector;
}
namespace Game::Services::Food {
class FoodConfigSet;
}
namespace Game::Services::Washing {
class SoapConfigSet;
}
namespace Game::Services::Customization {
class ICustomizationService;
}

namespace Game::LevelMap {

class IRewardsConfigProvider;

class RewardSpritePicker {
public:
    using RewardType = Configs::RemoteConfig::Data::LevelsRewards::RewardType;
    using SpriteReference = ::Services::Assets::AssetReferenceT<engine::Sprite>;
    using SpritesContainer = ::Services::Assets::PersistentAssetContainersProvider<SpriteReference, engine::Sprite>;

    static constexpr RewardType RewardsSortOrder[] = {RewardType::Customization, RewardType::Food, RewardType::Coins,
                                                      RewardType::Soap, RewardType::Substance};

    // The scene's coin picture under coinsSpriteId, the config sets, the customization service, the shop
    // lists and the assets service.
    void Inject(engine::Injector& in, const char* coinsSpriteId);
    // Each picture reference is loaded once, until Release.
    void Initialize();
    void Release();

    engine::Task<std::shared_ptr<engine::Sprite>> LoadLevelSprite(Game::Progression::LevelRewards::LevelRewards levelRewards,
                                                                  engine::CancellationToken token);

    // Every free reward of the kind that comes first by priority, in the free list's order.
    static std::vector<std::shared_ptr<Game::Progression::LevelRewards::LevelReward>> GetSortedLevelRewards(
        const Game::Progression::LevelRewards::LevelRewards& levelRewards);

private:
    struct State {
        std::shared_ptr<engine::Sprite> coinsSprite;
        std::shared_ptr<const Game::Services::Food::FoodConfigSet> foods;
        std::shared_ptr<const Game::Services::Washing::SoapConfigSet> soaps;
        std::shared_ptr<Game::Services::Customization::ICustomizationService> customization;
        std::shared_ptr<IRewardsConfigProvider> shops;
        std::shared_ptr<::Services::Assets::IAssetsService> assets;
        std::shared_ptr<SpritesContainer> sprites;
    };

    static engine::Task<std::shared_ptr<engine::Sprite>> Load(std::shared_ptr<State> state,
                                                              std::shared_ptr<SpriteReference> reference,
                                                              engine::CancellationToken token);
    static engine::Task<std::shared_ptr<engine::Sprite>> LoadCustomization(std::shared_ptr<State> state,
                                                                           std::string itemId,
                                                                           engine::CancellationToken token);

    // Shared with the loads in flight: a point may ask, and the scene go, before a picture arrives.
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Game::LevelMap
