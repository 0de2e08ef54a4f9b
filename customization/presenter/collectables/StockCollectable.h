#pragma once
// What the food, soap and substance cards share: one kind with its name, picture and quantity, or the
// pack picture with the count of every reward of the group; either way the card stands for its quantity
// and its picture flies into the stock's marker.
#include <memory>
#include <optional>
#include <string>

#include "contracts/progression/levelrewards/LevelReward.h"
#include "customization/presenter/collectables/CollectableObjectFlyToProperty.h"
#include "engine/async/Task.h"
#include "engine/render/Sprite.h"

namespace engine {
class Container;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

class StockCollectable : public CollectableObjectFlyToProperty {
public:
    std::shared_ptr<engine::Sprite> _packImage;
    std::string _singleLocalizationKey;
    std::string _multipleLocalizationKey;
    // A pack of one reads as one thing, not as "1 soaps".
    std::string _oneLocalizationKey;
    std::string _amountToken = "amount";
    std::string _nameToken = "name";

    // One kind: a reward of the card's class and how many of it. A reward of another class does nothing.
    void Initialize(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config, int amount);
    // The grouped look: the pack of `amount` rewards.
    void Initialize(int amount);

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    // Keeps the reward when it is of the card's class.
    virtual bool Accept(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config) = 0;
    // The kind's localized name; none when the configuration lacks the kind.
    virtual std::optional<std::string> FindKindName() = 0;
    // Binds the card's picture loader into its own container.
    virtual void InstallPictureLoader(engine::Container& container) = 0;
    // The kind's picture, through the loader.
    virtual engine::Task<std::shared_ptr<engine::Sprite>> LoadKindPicture(engine::Container& container) = 0;

private:
    engine::Task<> ShowKindPicture();

    std::shared_ptr<engine::Container> _diContainer;
    // The card's own: its pictures go with it, also those still on their way.
    std::shared_ptr<engine::Container> _spritesContainer;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
