#include "ads/monetization/AdsMonetizationService.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/service/AdsServicesInstaller.h"
#include "contracts/ads/service/IAdsService.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/platform/SimulatedAdMediation.h"
#include "engine/testing/TestApp.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "sdk/config/assets/AdsConfig.h"

namespace Game::Services::AdsMonetization {
namespace {

using engine::AdFormat;
using engine::SimulatedAdMediation;
using Game::Properties::Testing::FakeRemoteConfig;

engine::Task<> Capture(engine::Task<bool> task, std::optional<bool>& out) {
    out = co_await task;
}

// The game's rewarded path down to the simulated mediation: monetization service, ads service, adapter.
class RewardedAdsTest : public ::testing::Test {
protected:
    void Make(SimulatedAdMediation::Script script, FakeRemoteConfig::Overrides remote = {}) {
        mediation = std::make_shared<SimulatedAdMediation>(script, app.app().ClockPtr());
        app.app().AddTick(engine::Phase::Update, engine::TickOrder::Tickables,
                          [m = std::weak_ptr(mediation)] {
                              if (auto p = m.lock()) p->Tick();
                          });
        auto config = std::make_shared<Configs::AdsConfig>();
        config->AndroidUnitsIds.rewardedId = kUnit;
        container->Bind<engine::IAdMediation>().FromInstance(std::static_pointer_cast<engine::IAdMediation>(mediation));
        container->Bind<Configs::AdsConfig>().FromInstance(config);
        container->Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
                std::make_shared<FakeRemoteConfig>(std::move(remote))));
        container->Install<::Services::Ads::AdsServicesInstaller>();
        ads = container->Resolve<::Services::Ads::IAdsService>();
        monetization = container->Instantiate<AdsMonetizationService>();
        ads->PreBootstrap().Forget();
        monetization->Bootstrap();
        app.Seconds(2 * script.latencySeconds + 0.05);
    }
    std::optional<bool> Show(const std::string& placement, double seconds = 1) {
        std::optional<bool> result;
        Capture(monetization->TryShowRewarded(placement), result).Forget();
        app.Seconds(seconds);
        return result;
    }
    int CallsOf(const std::string& method) const {
        const auto& calls = mediation->Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) {
            return c.method == method && c.format == AdFormat::Rewarded;
        }));
    }
    std::vector<std::string> RewardEvents() const {
        std::vector<std::string> placements;
        for (const auto& e : analytics->Events())
            if (e.category == "reward_with_placement" && e.action == "shown")
                placements.push_back(e.parameters.value("placement", ""));
        return placements;
    }

    static constexpr const char* kUnit = "rewarded-unit";
    engine::testing::TestApp app;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<SimulatedAdMediation> mediation;
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<::Services::Ads::IAdsService> ads;
    std::shared_ptr<AdsMonetizationService> monetization;
};

TEST_F(RewardedAdsTest, AGrantedRewardIsReportedWithItsPlacementAndTheNextAdvertLoads) {
    Make({});
    ASSERT_TRUE(ads->IsRewardedAvailable());
    EXPECT_EQ(Show("notEnoughtEnergyModal"), true);
    EXPECT_EQ(RewardEvents(), std::vector<std::string>{"notEnoughtEnergyModal"});
    EXPECT_EQ(CallsOf("LoadAd"), 2) << "a new advertisement is asked for once one was shown";
    EXPECT_TRUE(ads->IsRewardedAvailable());
}

TEST_F(RewardedAdsTest, AnAdvertThatPaysNothingAnswersFalseAndReportsNothing) {
    struct Case {
        const char* name;
        SimulatedAdMediation::Script script;
        FakeRemoteConfig::Overrides remote;
        int shows;
    };
    SimulatedAdMediation::Script unrewarded;
    unrewarded.rewardGranted = false;
    SimulatedAdMediation::Script failing;
    failing.displayFails = true;
    SimulatedAdMediation::Script unfilled;
    unfilled.fillRate = 0;
    for (const Case& c : {Case{"closed before its reward", unrewarded, {}, 1},
                          Case{"failing to display", failing, {}, 1}, Case{"none loaded", unfilled, {}, 0},
                          Case{"a restricted placement",
                               {},
                               {{"restrictedAdsPlacements", R"(["foodBox","notEnoughtEnergyModal"])"}},
                               0}}) {
        SCOPED_TRACE(c.name);
        container = std::make_shared<engine::Container>();
        analytics = std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
        Make(c.script, c.remote);
        EXPECT_EQ(Show("notEnoughtEnergyModal"), false);
        EXPECT_EQ(CallsOf("ShowAd"), c.shows);
        EXPECT_TRUE(RewardEvents().empty());
    }
}

TEST_F(RewardedAdsTest, ASecondRequestWhileOneIsOnScreenIsRefused) {
    SimulatedAdMediation::Script slow;
    slow.displaySeconds = 5;
    Make(slow);
    std::optional<bool> first, second;
    Capture(monetization->TryShowRewarded("timeSkipButton"), first).Forget();
    Capture(monetization->TryShowRewarded("foodBox"), second).Forget();
    app.Frames(2);
    EXPECT_EQ(second, false);
    EXPECT_FALSE(first.has_value()) << "the first advertisement is still on screen";
    app.Seconds(5.1);
    EXPECT_EQ(first, true);
    EXPECT_EQ(CallsOf("ShowAd"), 1);
    EXPECT_EQ(RewardEvents(), std::vector<std::string>{"timeSkipButton"});
}

TEST_F(RewardedAdsTest, FailedLoadsAreRetriedAfterAGrowingWaitUntilOneFills) {
    SimulatedAdMediation::Script unfilled;
    unfilled.fillRate = 0;
    Make(unfilled);  // 1.05 s: the first load failed at 1.0 s
    EXPECT_EQ(CallsOf("LoadAd"), 1);
    app.Seconds(0.9);
    EXPECT_EQ(CallsOf("LoadAd"), 1) << "the first retry waits 1 s";
    app.Seconds(0.2);
    EXPECT_EQ(CallsOf("LoadAd"), 2);
    app.Seconds(0.5 + 3.8);  // the second failure at 2.5 s, then 4 s
    EXPECT_EQ(CallsOf("LoadAd"), 2);
    mediation->SetScript({});
    app.Seconds(0.3);
    EXPECT_EQ(CallsOf("LoadAd"), 3);
    app.Seconds(0.6);
    EXPECT_TRUE(ads->IsRewardedAvailable());
    EXPECT_EQ(Show("foodBox"), true);
    EXPECT_EQ(CallsOf("LoadAd"), 4) << "a success clears the wait";
}

}  // namespace
}  // namespace Game::Services::AdsMonetization
