#pragma once
// A box of foods for a rewarded advertisement: every piece is queued as a reward and shown on the
// presenter screen, which adds them to the food stock.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "contracts/home/commands/Command.h"
#include "pet/food/FoodRecord.h"

namespace engine {
class Injector;
}
namespace Navigation {
class StackNavigator;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}

namespace Game::Commands::Monetezation {

class ReceiveAdsFoodBox final : public Utils::Commands::Command {
public:
    static constexpr const char* RC_ADS_BOX_FOODS_KEY = "adsBoxFoods";
    static constexpr const char* PLACEMENT = "foodBox";

    void Inject(engine::Injector& in);
    // Completes after the advertisement; the presentation runs on by itself.
    engine::Task<> Execute() override;

    const std::vector<Game::Services::Food::FoodRecord>& FoodsRecordsList() const { return _foodsRecordsList; }

private:
    void ParseRemoteConfig();
    static engine::Task<> AddFoods(std::vector<Game::Services::Food::FoodRecord> records,
                                   std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> rewards,
                                   std::shared_ptr<Navigation::StackNavigator> navigator);

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
    std::vector<Game::Services::Food::FoodRecord> _foodsRecordsList;
};

}  // namespace Game::Commands::Monetezation
