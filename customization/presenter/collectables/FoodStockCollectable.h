/*
 * Backs the cards whose reward names a food type. The base class drives the steps in order: Accept
 * keeps the reward, FindKindName looks up its type and remembers the matching configuration, and
 * LoadKindPicture hands that configuration to the subclass, which picks the sprite. The
 * configuration set is resolved optionally; without it no name is found.
 */
#pragma once
// The food and jelly cards: a reward carrying a food type, named and pictured from the food's
// configuration, its pictures loaded through the card's own food pictures provider.
#include <memory>
#include <optional>
#include <string>

#include "customization/presenter/collectables/StockCollectable.h"
#include "engine/di/Container.h"
#include "pet/food/FoodConfig.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/FoodSpritesProviderInstaller.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

// TReward must be a level reward with a foodType that compares with FoodConfig::Type().
template <class TReward>
class FoodStockCollectable : public StockCollectable {
public:
    void Inject(engine::Injector& in) override {
        StockCollectable::Inject(in);
        in.TryResolve(_foodConfig);
    }

protected:
    // The kind's picture from the provider.
    virtual engine::Task<std::shared_ptr<engine::Sprite>> LoadFoodPicture(
        std::shared_ptr<Game::Services::Food::FoodSpritesProvider> loader,
        std::shared_ptr<const Game::Services::Food::FoodConfig> entry) = 0;

    bool Accept(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config) override {
        auto reward = std::dynamic_pointer_cast<const TReward>(config);
        // A reward of another class leaves the one kept earlier in place.
        if (reward) _config = reward;
        return reward != nullptr;
    }
    std::optional<std::string> FindKindName() override {
        if (!_foodConfig || !_config) return std::nullopt;
        // The first matching entry wins, and null entries are skipped.
        for (const auto& entry : _foodConfig->FoodConfigs())
            if (entry && entry->Type() == _config->foodType) {
                // Kept for LoadKindPicture, which gives no sprite until a lookup has succeeded.
                _entry = entry;
                return entry->FoodName();
            }
        return std::nullopt;
    }
    void InstallPictureLoader(engine::Container& container) override {
        container.Install<Game::Services::Food::FoodSpritesProviderInstaller>();
    }
    engine::Task<std::shared_ptr<engine::Sprite>> LoadKindPicture(engine::Container& container) override {
        auto loader = container.TryResolve<Game::Services::Food::FoodSpritesProvider>();
        if (!loader || !_entry) return Nothing();
        return LoadFoodPicture(std::move(loader), _entry);
    }

private:
    // LoadKindPicture is not a coroutine itself, so it needs a task to return when there is
    // nothing to load.
    static engine::Task<std::shared_ptr<engine::Sprite>> Nothing() { co_return nullptr; }

    std::shared_ptr<Game::Services::Food::FoodConfigSet> _foodConfig;
    std::shared_ptr<const TReward> _config;
    std::shared_ptr<const Game::Services::Food::FoodConfig> _entry;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
