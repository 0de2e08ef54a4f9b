#pragma once
// One slot of the fortune wheel: its rewards (Coins, Food and Soap; "isPremium" ignored) and what it
// shows of them, or only the jackpot artwork.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "progression/presents/RewardPictures.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "sdk/config/data/LevelRewardsConfig.h"

namespace engine {
class Container;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Game::Progression::FortuneWheel {

class FortuneWheelSlot final : public engine::Component {
public:
    // Set by the layout.
    engine::Ref<engine::Image> _slotImage, _coinImage;
    engine::Ref<engine::Text> _slotText;
    engine::Ref<engine::GameObject> _slotJackpot;

    ~FortuneWheelSlot() override;
    void Inject(engine::Injector& in) override;
    void SetupSlot(const Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig& config);
    void SetJackpot(const Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig& config);
    const LevelRewards::LevelRewards& Rewards() const { return _rewards; }
    void OnDestroy() override;

private:
    void FillLevelRewards(const Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig& config);

    std::weak_ptr<engine::Container> _container;
    std::unique_ptr<Presents::RewardPictures> _pictures;
    LevelRewards::LevelRewards _rewards;
};

}  // namespace Game::Progression::FortuneWheel
