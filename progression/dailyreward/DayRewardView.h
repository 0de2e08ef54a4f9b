#pragma once
// One day of the daily reward: its picture or coins, what it gives and its day label; today's is
// highlighted and swings. A customization item the player owns already is shown, and given, as coins.
#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenHandle.h"
#include "progression/presents/RewardPictures.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "sdk/config/data/LevelRewardsConfig.h"

namespace engine {
class Container;
class Image;
class Text;
class Transform;
}  // namespace engine
namespace Game::Services::Customization {
class ICustomizationService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::Services::DailyReward {

class DayRewardView final : public engine::Component {
public:
    static constexpr const char* RC_OWNED_ITEM_COST = "ownedCustomizationItemsByAdsCost";
    static constexpr float ACTIVE_SCALE = 1.1f;
    static constexpr float SWING_ANGLE = 5;
    static constexpr float SWING_SECONDS = 0.3f;
    static constexpr engine::Vector2 kSize{230, 300};

    // A day card in the kit's look, placed by its top centre under the parent's top centre.
    static DayRewardView* Create(engine::Transform* parent, int day, engine::Vector2 position);

    // Set by the prefab.
    engine::Ref<engine::Image> _viewImage, _itemImage, _coinImage;
    engine::Ref<engine::Text> _itemText, _dayText;
    engine::Color _viewColorNormal, _viewColorActive, _itemColorNormal, _itemColorActive, _dayColorNormal,
        _dayColorActive;

    ~DayRewardView() override;
    void Inject(engine::Injector& in) override;
    // Fills the day's rewards (Coins, Food, Soap and Customization; the list stops at any other kind,
    // logged) and shows the first; the picture arrives in the background.
    void Initialize(bool isActive, const Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig& config);
    const Game::Progression::LevelRewards::LevelRewards& Rewards() const { return _rewards; }
    bool IsActive() const { return _isActive; }
    void OnDestroy() override;

private:
    void SwapOwnedItem();
    void SetupView(const std::shared_ptr<Game::Progression::LevelRewards::LevelReward>& reward);

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::unique_ptr<Game::Progression::Presents::RewardPictures> _pictures;
    Game::Progression::LevelRewards::LevelRewards _rewards;
    engine::TweenHandle _swing;
    bool _isActive = false;
};

}  // namespace Game::Services::DailyReward
