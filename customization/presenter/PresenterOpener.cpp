/*
 * Registers three named openers that show the reward presenter with known rewards. The
 * registrations are constants at namespace scope, so they are constructed during static
 * initialization and nothing here has to be called by name. Each opener first queues its rewards
 * with the levels rewards service, then asks the presenter opener to open the screen.
 */
#include <memory>
#include <string>
#include <utility>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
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
    // Three distinct types, so PresentsBuilder stays below its grouping limit and the apple shows
    // as its own kind, not as a pack.
    rewards.freeRewards = {coins, apple, garden};
    // Queued before Open, so that the rewards are already waiting when the screen is pushed.
    project.Resolve<Game::Services::LevelsRewards::ILevelsRewardsService>()
        ->EnqueueRewardConfigFromCustomRewards(rewards);
    // The awaiter that Open returns is dropped: this task ends once the screen is asked for, not
    // when the presentation is over.
    project.Resolve<Game::Services::Customization::IPresenterScreenOpener>()->Open();
    co_return;
}
const Navigation::Openers::Registration presenterOpener{
    "presenter", "the reward presenter with 100 coins, an apple and a garden energy queued", &OpenPresenter};

// The reward presenter with one customization item queued.
engine::Task<> OpenWithItem(engine::Container& project, std::string itemId) {
    // The id is taken by value so that the coroutine frame owns it; the string made from the
    // literal in the lambdas below is a temporary that ends when the lambda returns.
    Game::Progression::LevelRewards::LevelRewards rewards;
    auto item = std::make_shared<Game::Progression::LevelRewards::CustomizationLevelReward>();
    item->itemId = std::move(itemId);
    rewards.freeRewards = {item};
    project.Resolve<Game::Services::LevelsRewards::ILevelsRewardsService>()
        ->EnqueueRewardConfigFromCustomRewards(rewards);
    project.Resolve<Game::Services::Customization::IPresenterScreenOpener>()->Open();
    co_return;
}
const Navigation::Openers::Registration itemPresenterOpener{
    "presenter:item", "the reward presenter with the cat ears queued, an item of no chest",
    [](engine::Container& project) { return OpenWithItem(project, "cat_hat"); }};
const Navigation::Openers::Registration chestPresenterOpener{
    "presenter:chest", "the reward presenter with the party hat queued, which comes in the party chest",
    [](engine::Container& project) { return OpenWithItem(project, "hat_party"); }};

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
