/*
 * Builds a small world in which a test can run pots and read back what they did. The constructor
 * binds the fakes into the bed's own container, Pot creates a pot injected from it, and Hours
 * moves the clock on. The same fakes are public members, so a test sets an answer on them before
 * acting and reads their records after. BindServicesInto shares those same instances with another
 * container, so the records stay in one place.
 */
#pragma once
// The garden's pieces on a stepped app with a fake clock, an in-memory store, recorded reports, ads that
// answer as told and a presenter that records what it was handed. Header-only, for the garden's tests.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "minigames/garden/GardenArt.h"
#include "minigames/garden/GardenAudioManager.h"
#include "minigames/garden/GardenPlantBehaviour.h"
#include "minigames/garden/GardenRewardManager.h"
#include "minigames/garden/GardenScene.h"
#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewardConversions.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "ui/main/testing/KeyedRemoteConfig.h"

namespace Game::MiniGames::Garden::Testing {

// Each request is answered at once with `grant`, or held until Answer() when `hold` is set.
class FakeGardenAds final : public Game::Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    bool grant = true;
    // Read when a request arrives: clearing it later doesn't release requests already waiting.
    bool hold = false;
    std::vector<std::string> rewarded, interstitials;

    engine::Task<bool> TryShowRewarded(std::string placement) override {
        // Recorded before the wait, so a held request is already visible to the test.
        rewarded.push_back(placement);
        if (!hold) co_return grant;
        // Shared between the queue and this coroutine, so it lives until both have let go of it.
        auto pending = std::make_shared<engine::CompletionSource<bool>>();
        _pending.push_back(pending);
        co_return co_await pending->GetTask();
    }
    engine::Task<bool> TryShowInterstitial(std::string placement) override {
        interstitials.push_back(placement);
        // Never granted, whatever `grant` and `hold` say.
        co_return false;
    }
    // Completes the oldest held request with `earned`, not with `grant`. With two waiting, the
    // first call answers the first request and the second call the other; with none waiting it
    // does nothing.
    void Answer(bool earned) {
        if (_pending.empty()) return;
        auto next = _pending.front();
        // Removed before it is completed, so code that resumes and asks again finds the queue in
        // order; `next` keeps the source alive meanwhile.
        _pending.pop_front();
        next->TrySetResult(earned);
    }

private:
    std::deque<std::shared_ptr<engine::CompletionSource<bool>>> _pending;
};

// Queues what it is handed, in its stored form.
class FakeLevelsRewards final : public Game::Services::LevelsRewards::ILevelsRewardsService {
public:
    engine::Task<> Bootstrap() override { co_return; }
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue() const override {
        return queued;
    }
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards& rewards) override {
        // Only the free rewards are taken, in their given order, each converted to its
        // configuration form.
        for (const auto& reward : rewards.freeRewards) queued.push_back(Game::Progression::LevelRewards::ToRewardConfig(*reward));
    }
    // Nothing in this fake removes entries, so they pile up over a test unless the test clears
    // them.
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queued;
};

// Members are initialised before the constructor body runs, so the bindings can use them; only
// `art` is filled in by the body.
struct GardenTestBed {
    GardenTestBed() {
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        art = GardenArt::Shared(PET_ASSETS_DIR);
        container->Install<engine::SignalBusInstaller>();
        container->Bind<engine::KeyValueStore>().FromInstance(store);
        // The cast hands the container the interface type, while the bed keeps the concrete one
        // and with it the recorded events.
        container->Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(config));
        container->Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(ads));
        container->Bind<Game::Services::LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<Game::Services::LevelsRewards::ILevelsRewardsService>(rewards));
        // Bound by type, not by instance, so the container builds it from the services bound here.
        container->Bind<GardenRewardManager>().AsSingle();
        container->DeclareSignal<::Services::AppState::AppStateChangeSignal>().OptionalSubscriber();
    }

    // The bed's store, reports, configuration, ads and rewards, for a garden scene loaded under `project`.
    void BindServicesInto(engine::Container& project) const {
        // The reward manager, the signal bus and the app-state signal are not passed on; the bed
        // binds those only in its own container.
        project.Bind<engine::KeyValueStore>().FromInstance(store);
        project.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        project.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(config));
        project.Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(ads));
        project.Bind<Game::Services::LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<Game::Services::LevelsRewards::ILevelsRewardsService>(rewards));
    }

    // A pot as the scene builds it, injected; Start and the first check run on the next frame.
    GardenPlantBehaviour* Pot(int index = 0) {
        GardenPlantBehaviour* pot = CreatePot(*art, index);
        // Has to come before the next frame, since Start may already need the injected services.
        engine::InjectGameObject(*container, pot->GetGameObject());
        return pot;
    }

    std::shared_ptr<engine::SignalBus> Signals() { return container->Resolve<engine::SignalBus>(); }
    // Moves the clock only and runs no frame, so timed checks see the new time when the app next
    // steps. 1.5 hours adds 5,400,000 ms; a negative value moves it back.
    void Hours(double hours) {
        app.clock().SetUtcNowUnixMs(app.clock().UtcNowUnixMs() + static_cast<std::int64_t>(hours * 3600'000.0));
    }
    int Reports(const std::string& action) const {
        int n = 0;
        // The comparison adds 1 for each event that has both the garden category and this action,
        // and 0 for the rest.
        for (const auto& e : analytics->Events()) n += e.category == "garden" && e.action == action;
        return n;
    }

    // Declared first, so it is destroyed last, after the container and the services that were used
    // with it.
    engine::testing::TestApp app;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig> config =
        std::make_shared<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig>();
    std::shared_ptr<FakeGardenAds> ads = std::make_shared<FakeGardenAds>();
    std::shared_ptr<FakeLevelsRewards> rewards = std::make_shared<FakeLevelsRewards>();
    // Const and shared: pots are built from it but can't change it through this pointer.
    std::shared_ptr<const GardenArt> art;
};

}  // namespace Game::MiniGames::Garden::Testing
