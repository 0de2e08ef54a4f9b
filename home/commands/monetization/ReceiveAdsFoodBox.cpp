/*
 * Turns a watched rewarded advertisement into food rewards for the presenter screen. Execute reads
 * the box from the remote config, waits for the advertisement, then starts AddFoods as a separate
 * routine. AddFoods fills the reward queue before it pushes the screen, so a presenter that reads
 * the queue on start finds every piece.
 */
#include "home/commands/monetization/ReceiveAdsFoodBox.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "care/customization/presenter/PresenterScreen.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Commands::Monetezation {

using Game::Services::Food::FoodRecord;

void ReceiveAdsFoodBox::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_adsMonetizationService);
    // The one optional dependency: Execute checks it for null before each event.
    in.TryResolve(_analytics);
    in.Resolve(_levelsRewardsService);
    in.ResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
}

void ReceiveAdsFoodBox::ParseRemoteConfig() {
    _foodsRecordsList.clear();
    try {
        nlohmann::json value = _remoteConfigService->GetValue(RC_ADS_BOX_FOODS_KEY).Value;
        // The value may be a JSON array or a string holding JSON text; the text is parsed once
        // more so that both forms meet in the same conversion.
        if (value.is_string()) value = nlohmann::json::parse(value.get<std::string>());
        _foodsRecordsList = value.get<std::vector<FoodRecord>>();
    } catch (const std::exception& e) {
        engine::Log::Error("Remote \"{}\" cannot be read as food records; the box is empty: {}", RC_ADS_BOX_FOODS_KEY,
                           e.what());
        _foodsRecordsList.clear();
    }
}

engine::Task<> ReceiveAdsFoodBox::Execute() {
    ParseRemoteConfig();
    auto analytics = _analytics;
    if (analytics) analytics->TrackEvent("food_pack_rewarded", "started");
    const bool watched = co_await _adsMonetizationService->TryShowRewarded(PLACEMENT);
    if (!watched) co_return;
    // AddFoods is static and takes its arguments by value, so its coroutine frame owns the records
    // and services and needs neither this command nor the closure to stay alive.
    engine::Routines::Run([records = _foodsRecordsList, rewards = _levelsRewardsService, navigator = _stackNavigator] {
        return AddFoods(records, rewards, navigator);
    }).Forget();
    // Marks the reward as handed over, not the presentation as finished.
    if (analytics) analytics->TrackEvent("food_pack_rewarded", "completed");
}

engine::Task<> ReceiveAdsFoodBox::AddFoods(std::vector<FoodRecord> records,
                                           std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> rewards,
                                           std::shared_ptr<Navigation::StackNavigator> navigator) {
    Game::Progression::LevelRewards::LevelRewards box;
    for (const FoodRecord& record : records)
        for (int i = 0; i < record.count; ++i) {
            auto reward = std::make_shared<Game::Progression::LevelRewards::FoodLevelReward>();
            reward->foodType = record.type;
            box.freeRewards.push_back(std::move(reward));
        }
    rewards->EnqueueRewardConfigFromCustomRewards(box);
    using UI::Root::ScreensNavigator::Screens::Presenter::PresenterScreen;
    auto* presenter = navigator->Push<PresenterScreen>();
    if (presenter) co_await presenter->GetPresenterAwaiter();
}

}  // namespace Game::Commands::Monetezation
