/*
 * Runs SimulatedAdMediation inside a TestApp and compares the events it raises, turned into
 * strings, with an expected list. Make builds the object, hooks its Tick into the app's update
 * phase and subscribes to its events; Initialize then takes it past the SDK start. The fixture's
 * tests move time on with t.Frame, t.Frames or t.Seconds, because no event is raised without a
 * tick. The last test needs no app and checks how settings become a Script.
 */
#include "engine/platform/SimulatedAdMediation.h"

#include <gtest/gtest.h>

#include "engine/data/Settings.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Records the event stream as text, e.g. "loaded Rewarded/r1".
class AdsTest : public ::testing::Test {
protected:
    // Must run before ads is used, which is null until then. A second call replaces the object and
    // its subscriptions, while events keeps its old lines.
    void Make(SimulatedAdMediation::Script script) {
        ads = std::make_shared<SimulatedAdMediation>(std::move(script), t.app().ClockPtr());
        // The tick stays registered with the app, so it holds a weak pointer: after a second Make
        // the old object is gone and its tick does nothing.
        t.app().AddTick(Phase::Update, TickOrder::Tickables, [a = std::weak_ptr(ads)] {
            if (auto p = a.lock()) p->Tick();
        });
        auto name = [](const AdInfo& i) { return std::string(AdFormatName(i.format)) + "/" + i.adUnitId; };
        ads->OnInitialized.Add([this] { events.push_back("initialized"); });
        ads->OnAdLoaded.Add([=, this](const AdInfo& i) { events.push_back("loaded " + name(i)); });
        ads->OnAdLoadFailed.Add([this](AdFormat, const std::string& unit, const AdError& e) {
            events.push_back("loadFailed " + unit + " " + std::to_string(e.code));
        });
        ads->OnAdDisplayed.Add([=, this](const AdInfo& i) { events.push_back("displayed " + i.placement); });
        ads->OnAdDisplayFailed.Add(
            [this](const AdInfo&, const AdError& e) { events.push_back("displayFailed " + e.message); });
        ads->OnAdClicked.Add([this](const AdInfo&) { events.push_back("clicked"); });
        ads->OnAdRevenuePaid.Add([this](const AdInfo& i) { events.push_back("paid " + i.networkName); });
        ads->OnAdRewarded.Add([this](const AdInfo& i, const AdReward& r) {
            events.push_back("rewarded " + i.placement + " " + r.label + " " + std::to_string(r.amount));
        });
        ads->OnAdHidden.Add([=, this](const AdInfo& i) { events.push_back("hidden " + name(i)); });
    }
    // The extra 0.05 s carries the clock past the due time. Clearing events drops "initialized",
    // so tests compare just what follows.
    void Initialize() {
        ads->Initialize();
        t.Seconds(ads->GetScript().latencySeconds + 0.05);
        events.clear();
    }

    testing::TestApp t;
    std::shared_ptr<SimulatedAdMediation> ads;
    std::vector<std::string> events;
};

// The waits stop at 0.9 s and then reach 1.1 s around a latency of 1 s, so an outcome that comes
// too early fails the test as well as a late one.
TEST_F(AdsTest, LoadFillsAfterTheLatencyAndRewardedPaysOnClose) {
    SimulatedAdMediation::Script script;
    script.latencySeconds = 1.0;
    script.displaySeconds = 0.5;
    script.reward = {"gems", 5};
    Make(script);
    ads->Initialize();
    t.Seconds(0.9);
    EXPECT_FALSE(ads->IsInitialized());
    t.Seconds(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized"}));
    events.clear();

    ads->LoadAd(AdFormat::Rewarded, "r1");
    t.Seconds(0.9);
    EXPECT_FALSE(ads->IsAdReady(AdFormat::Rewarded, "r1"));
    EXPECT_TRUE(events.empty());
    t.Seconds(0.2);
    EXPECT_TRUE(ads->IsAdReady(AdFormat::Rewarded, "r1"));
    EXPECT_FALSE(ads->IsAdReady(AdFormat::Interstitial, "r1"));

    ads->ShowAd(AdFormat::Rewarded, "r1", "double_coins");
    EXPECT_FALSE(ads->IsAdReady(AdFormat::Rewarded, "r1"));  // one show per load
    t.Frame();
    // Passes the 0.5 s display time, so the list ends with the close; the reward must come before
    // "hidden".
    t.Seconds(0.6);
    EXPECT_EQ(events,
              (std::vector<std::string>{"loaded Rewarded/r1", "displayed double_coins", "paid Simulated",
                                        "rewarded double_coins gems 5", "hidden Rewarded/r1"}));
}

TEST_F(AdsTest, RewardWithheldAndUnfilledAndUnreadyPaths) {
    SimulatedAdMediation::Script script;
    script.latencySeconds = 0.2;
    script.rewardGranted = false;
    Make(script);

    // Fails with code -1 in the frame below, and Initialize then clears that line. The two calls
    // counted afterwards are LoadAd and Initialize.
    ads->LoadAd(AdFormat::Interstitial, "early");  // before initialisation
    t.Frame();
    Initialize();
    EXPECT_TRUE(ads->Calls().size() >= 2);

    ads->ShowAd(AdFormat::Rewarded, "r1", "p");  // never loaded
    t.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"displayFailed Ad not ready"}));
    events.clear();

    ads->LoadAd(AdFormat::Rewarded, "r1");
    t.Seconds(0.3);
    ads->ShowAd(AdFormat::Rewarded, "r1", "p");
    // With a display time of 0 the close is due right after the display; the second frame covers a
    // close that misses the first tick.
    t.Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Rewarded/r1", "displayed p", "paid Simulated",
                                                "hidden Rewarded/r1"}));

    events.clear();
    auto unfilled = script;
    unfilled.fillRate = 0;
    // Swaps the script on the live object, which stays initialised. A draw must be below the rate,
    // so a rate of 0 cannot fill.
    ads->SetScript(unfilled);
    ads->LoadAd(AdFormat::Interstitial, "i1");
    t.Seconds(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"loadFailed i1 204"}));
    EXPECT_FALSE(ads->IsAdReady(AdFormat::Interstitial, "i1"));
}

TEST_F(AdsTest, PartialFillRateIsRoughlyHonouredAndReproducible) {
    SimulatedAdMediation::Script script;
    script.latencySeconds = 0;
    script.fillRate = 0.3;
    auto run = [&] {
        events.clear();
        Make(script);
        Initialize();
        int filled = 0;
        // filled is a local captured by reference. That holds because the object is not ticked
        // after run returns: the next run replaces it in Make.
        ads->OnAdLoaded.Add([&](const AdInfo&) { ++filled; });
        for (int i = 0; i < 200; ++i) {
            // Each load needs its own unit id, since a unit that is already loading ignores
            // further requests and would take one draw, not 200.
            ads->LoadAd(AdFormat::Interstitial, "u" + std::to_string(i));
        }
        t.Frame();
        return filled;
    };
    const int first = run();
    // 200 loads at a rate of 0.3 fill 60 times on average; the bounds leave 30 either way.
    EXPECT_GT(first, 30);
    EXPECT_LT(first, 90);
    EXPECT_EQ(run(), first);  // same seed, same draws
}

TEST_F(AdsTest, BannerShowHideAndLayout) {
    Make({});
    Initialize();
    ads->CreateBanner("b1", BannerPosition::TopCenter);
    ads->SetBannerExtraParameter("b1", "adaptive_banner", "true");
    // Banner heights are 0 until a banner has filled, so the sizes checked below depend on this
    // load.
    ads->LoadAd(AdFormat::Banner, "b1");
    t.Seconds(0.6);
    ads->ShowBanner("b1");
    EXPECT_TRUE(ads->IsBannerVisible("b1"));
    // The default screen is 1080 by 1920 with y growing upward, so the banner's upper edge is 1752
    // + 168 = 1920.
    const Rect top = ads->BannerLayout("b1");
    EXPECT_FLOAT_EQ(top.width, 1080);
    EXPECT_FLOAT_EQ(top.y + top.height, 1920);
    ads->SetBannerPosition("b1", BannerPosition::BottomCenter);
    EXPECT_FLOAT_EQ(ads->BannerLayout("b1").y, 0);
    ads->HideBanner("b1");
    EXPECT_FALSE(ads->IsBannerVisible("b1"));
    EXPECT_EQ(ads->BannerLayout("nope").width, 0);
    EXPECT_FLOAT_EQ(ads->AdaptiveBannerHeight(320), 50);
    EXPECT_FLOAT_EQ(ads->AdaptiveBannerHeight(1000), 90);
}

TEST_F(AdsTest, WhatIsOnScreenCanBeReadAndClosingEarlyWithholdsTheReward) {
    SimulatedAdMediation::Script script;
    script.latencySeconds = 0.2;
    script.displaySeconds = 3;
    Make(script);
    Initialize();
    ads->LoadAd(AdFormat::Rewarded, "r1");
    ads->LoadAd(AdFormat::Interstitial, "i1");
    t.Seconds(0.3);
    events.clear();
    EXPECT_FALSE(ads->FullScreenAd().has_value());

    // No frame passes between the two shows. The first takes the screen at once, so the second is
    // refused although its advert is loaded.
    ads->ShowAd(AdFormat::Rewarded, "r1", "foodBox");
    ads->ShowAd(AdFormat::Interstitial, "i1", "cleaningEnd");  // one full-screen advert at a time
    t.Seconds(1);
    const auto shown = ads->FullScreenAd();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->format, AdFormat::Rewarded);
    EXPECT_EQ(shown->placement, "foodBox");
    EXPECT_NEAR(shown->secondsLeft, 2, 0.05);
    // Closes at 1 s of 3. The close is queued, so a frame must pass before FullScreenAd is empty.
    ads->CloseAd();
    t.Frame();
    EXPECT_FALSE(ads->FullScreenAd().has_value());
    EXPECT_EQ(events, (std::vector<std::string>{"displayed foodBox", "paid Simulated", "displayFailed Ad not ready",
                                                "hidden Rewarded/r1"}))
        << "no reward for a video closed early";
    // Runs past the 3 s mark, where the timed close of the first show falls due and finds nothing
    // on screen.
    t.Seconds(3);
    EXPECT_EQ(events.size(), 4u) << "the timed close does not come a second time";
    EXPECT_TRUE(ads->IsAdReady(AdFormat::Interstitial, "i1")) << "the refused show keeps its advert";
}

TEST_F(AdsTest, OutcomesCanDifferPerFormatAndAnAutoRefreshingBannerLoadsItself) {
    SimulatedAdMediation::Script script;
    script.latencySeconds = 0.2;
    // Setting one field creates the format's entry and leaves the other unset, so Rewarded below
    // keeps the fill rate of 1 and can load before its display fails.
    script.perFormat[AdFormat::Interstitial].fillRate = 0;
    script.perFormat[AdFormat::Rewarded].displayFails = true;
    script.bannerAutoLoad = true;
    Make(script);
    Initialize();
    EXPECT_FLOAT_EQ(ads->AdaptiveBannerHeight(360), 0) << "no banner has needed room yet";
    ads->LoadAd(AdFormat::Interstitial, "i1");
    ads->LoadAd(AdFormat::Rewarded, "r1");
    ads->CreateBanner("b1", BannerPosition::TopCenter);
    ads->ShowBanner("b1");
    EXPECT_FALSE(ads->IsBannerOnScreen("b1"));
    t.Seconds(0.3);
    EXPECT_FALSE(ads->IsAdReady(AdFormat::Interstitial, "i1"));
    ASSERT_TRUE(ads->IsAdReady(AdFormat::Rewarded, "r1"));
    EXPECT_TRUE(ads->IsBannerOnScreen("b1"));
    EXPECT_GT(ads->AdaptiveBannerHeight(360), 0);
    events.clear();
    ads->ShowAd(AdFormat::Rewarded, "r1", "p");
    t.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"displayFailed Simulated display failure"}));
}

TEST(SimulatedAdMediationSettings, ScriptComesFromSettings) {
    Settings settings(
        nlohmann::json{{"ads.fillRate", 0.25}, {"ads.latencySeconds", 2}, {"ads.rewardGranted", false}},
        {{"ADS_DISPLAY_SECONDS", "3"}});
    const auto s = SimulatedAdMediation::ScriptFromSettings(settings);
    EXPECT_DOUBLE_EQ(s.fillRate, 0.25);
    EXPECT_DOUBLE_EQ(s.latencySeconds, 2);
    EXPECT_DOUBLE_EQ(s.displaySeconds, 3);
    EXPECT_FALSE(s.rewardGranted);
    const auto clamped =
        SimulatedAdMediation::ScriptFromSettings(Settings(nlohmann::json{{"ads.fillRate", 7}}));
    EXPECT_DOUBLE_EQ(clamped.fillRate, 1);

    // A player watching a window sees each advert for 5 s, unless the settings say otherwise.
    EXPECT_DOUBLE_EQ(SimulatedAdMediation::ScriptFromSettings(Settings(), true).displaySeconds, 5);
    EXPECT_DOUBLE_EQ(SimulatedAdMediation::ScriptFromSettings(Settings(), false).displaySeconds, 0);
    EXPECT_FALSE(SimulatedAdMediation::ScriptFromSettings(Settings(), true).bannerAutoLoad);
    EXPECT_TRUE(
        SimulatedAdMediation::ScriptFromSettings(Settings(nlohmann::json{{"ads.bannerAutoLoad", true}})).bannerAutoLoad);
    // An explicit 0 must win over the 5 s default for a window.
    EXPECT_DOUBLE_EQ(
        SimulatedAdMediation::ScriptFromSettings(Settings(nlohmann::json{{"ads.displaySeconds", 0}}), true).displaySeconds, 0);
    // A fill rate of 0 is an override, not the unset marker of -1, so Interstitial gets 0 while
    // Rewarded falls back to 1.
    const auto perFormat = SimulatedAdMediation::ScriptFromSettings(
        Settings(nlohmann::json{{"ads.interstitial.fillRate", 0}, {"ads.rewarded.displayFails", true}}));
    EXPECT_DOUBLE_EQ(perFormat.FillRate(AdFormat::Interstitial), 0);
    EXPECT_DOUBLE_EQ(perFormat.FillRate(AdFormat::Rewarded), 1);
    EXPECT_TRUE(perFormat.DisplayFails(AdFormat::Rewarded));
    EXPECT_FALSE(perFormat.DisplayFails(AdFormat::Banner));
}

}  // namespace
}  // namespace engine
