/*
 * Connects the garden mini-game to the main game through two adapters: one passes its ad requests
 * to the monetization service, the other turns a harvest's reward into the game's own reward
 * screen. Both take their services as optional, so the garden still runs where these are not
 * bound: ads answer false and rewards are logged and dropped.
 */
#include "app/installers/GardenServicesInstaller.h"

#include <memory>
#include <string>
#include <utility>

#include "ads/monetization/IAdsMonetizationService.h"
#include "customization/presenter/PresenterScreen.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "minigames/garden/GardenLoaderInstaller.h"
#include "minigames/garden/GardenServices.h"
#include "progression/levelrewards/ILevelsRewardsService.h"
#include "progression/levelrewards/LevelRewardConversions.h"

namespace app {
namespace {

using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig;

class GardenAds final : public Game::MiniGames::Garden::IGardenAds {
public:
    void Inject(engine::Injector& in) { in.TryResolve(_ads); }
    engine::Task<bool> TryShowRewarded(std::string placement) override {
        // No ads service reads as "not shown": the caller gets false, the same type of answer as a
        // real attempt, and needs no separate check.
        if (!_ads) co_return false;
        co_return co_await _ads->TryShowRewarded(std::move(placement));
    }
    engine::Task<bool> TryShowInterstitial(std::string placement) override {
        if (!_ads) co_return false;
        co_return co_await _ads->TryShowInterstitial(std::move(placement));
    }

private:
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _ads;
};

class GardenRewardsPresenter final : public Game::MiniGames::Garden::IGardenRewardsPresenter {
public:
    void Inject(engine::Injector& in) {
        in.TryResolve(_levelsRewards);
        in.TryResolveId(_screens, Navigation::NavigatorsIds::RootScreens);
    }
    engine::Task<> Present(LevelRewardConfig config) override {
        auto reward = Game::Progression::LevelRewards::ToLevelReward(config);
        // One check covers three cases: a config that converts to no reward, no rewards service,
        // and no root navigator.
        if (!reward || !_levelsRewards || !_screens) {
            engine::Log::Error("garden: a harvest's reward has nowhere to go");
            co_return;
        }
        Game::Progression::LevelRewards::LevelRewards rewards;
        rewards.freeRewards.push_back(std::move(reward));
        // Queued before the screen is pushed, so the reward is already waiting when
        // PresenterScreen opens.
        _levelsRewards->EnqueueRewardConfigFromCustomRewards(rewards);
        using UI::Root::ScreensNavigator::Screens::Presenter::PresenterScreen;
        // This local copy lives in the coroutine's frame and keeps the navigator alive across the
        // co_await, even if the adapter goes away meanwhile. If Push returns null, the task ends
        // at once with the reward still queued.
        std::shared_ptr<Navigation::StackNavigator> screens = _screens;
        if (auto* presenter = screens->Push<PresenterScreen>()) co_await presenter->GetPresenterAwaiter();
    }

private:
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewards;
    std::shared_ptr<Navigation::StackNavigator> _screens;
};

}  // namespace

void GardenServicesInstaller::InstallBindings(engine::Container& container) {
    container.Bind<Game::MiniGames::Garden::IGardenAds>().To<GardenAds>().AsSingle();
    container.Bind<Game::MiniGames::Garden::IGardenRewardsPresenter>().To<GardenRewardsPresenter>().AsSingle();
    container.Install<Game::MiniGames::Garden::GardenLoaderInstaller>();
}

}  // namespace app
