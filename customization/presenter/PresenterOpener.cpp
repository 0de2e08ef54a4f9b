#include <memory>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/GardenActionReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/di/Container.h"
#include "foundation/navigation/Openers.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {
namespace {

engine::Task<> OpenPresenter(engine::Container& project) {
    using namespace Game::Progression::LevelRewards;
    LevelRewards rewards;
    auto coins = std::make_shared<CoinsLevelReward>();
    coins->amount = 100;
    auto apple = std::make_shared<FoodLevelReward>();
    apple->foodType = Configs::RemoteConfig::Data::Foods::FoodType::Apple;
    auto garden = std::make_shared<GardenActionReward>();
    garden->amount = 1;
    rewards.freeRewards = {coins, apple, garden};
    project.Resolve<Game::Services::LevelsRewards::ILevelsRewardsService>()
        ->EnqueueRewardConfigFromCustomRewards(rewards);
    project.Resolve<Game::Services::Customization::IPresenterScreenOpener>()->Open();
    co_return;
}
const Navigation::Openers::Registration presenterOpener{
    "presenter", "the reward presenter with 100 coins, an apple and a garden energy queued", &OpenPresenter};

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
