/*
 * Runs the mediation adapter against a simulated ad SDK in an app that advances frame by frame,
 * then checks what the simulation and the analytics recorded. A test starts the rig, lets time
 * pass, asks for a show where it needs one and pumps frames until the answer arrives. Tests that
 * need their own script, session or remote values build an AdsRig; the others use the AdsTestBed
 * fixture. Times are compared with a tolerance because the clock moves in whole frames.
 */
#include "ads/adapter/MediationAdsAdapter.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/testing/AdsTestBed.h"

namespace Services::Ads {
namespace {

using engine::AdFormat;
using Testing::AdsRig;
using Testing::AdsTestBed;

// The keywords set before each interstitial load, in load order ("" for none).
std::vector<std::string> KeywordsPerLoad(const engine::SimulatedAdMediation& mediation) {
    std::vector<std::string> perLoad;
    std::string current;
    // Walks the log in call order, so the last keywords written before a load are the ones
    // credited to it. LoadNow clears the keywords and may then set them again, so a tagged load is
    // preceded by two writes and the second one counts.
    for (const auto& call : mediation.Calls()) {
        if (call.method == "SetTargetingKeywords") current = call.detail;
        if (call.method == "LoadAd" && call.format == AdFormat::Interstitial) perLoad.push_back(current);
    }
    return perLoad;
}

std::shared_ptr<std::optional<bool>> ShowInterstitial(AdsRig& rig) {
    auto answer = std::make_shared<std::optional<bool>>();
    // The show is left running and the slot stays empty until it ends. The slot is shared because
    // the detached task goes on after this function returns.
    AdsRig::Keep(rig.project.GetContainer()->Resolve<IAdsAdapter>()->TryShowInterstitial(), answer).Forget();
    return answer;
}

TEST(MediationBackoff, FailedLoadsWaitTheSquareOfTheFailuresUpToAMinuteAndASuccessResets) {
    AdsRig rig;
    auto unfilled = AdsRig::DefaultScript();
    // With nothing filled, each load fails and schedules the next one, which gives an unbroken run
    // of failures.
    unfilled.fillRate = 0;
    rig.Start(Testing::AdsOptions().WithScript(unfilled));
    while (rig.CountOf("LoadAd", AdFormat::Interstitial) < 10) rig.app.Frame(0.05f);
    const std::vector<double> loads = rig.TimesOf("LoadAd", AdFormat::Interstitial);
    // The back-off starts when the failure is reported, one latency after the load call, so the
    // latency is taken out of each gap.
    const double latency = unfilled.latencySeconds;
    // The failure count squared, held at 60: the seventh failure waits 49 s, the eighth would wait
    // 64 s and gets 60. Nine waits need ten loads, hence the bound of the loop above.
    const std::vector<double> expected{1, 4, 9, 16, 25, 36, 49, 60, 60};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(loads[i + 1] - (loads[i] + latency), expected[i], 0.1) << "after failure " << i + 1;

    // A fill, then one more failure: the wait starts again at 1 s.
    auto script = unfilled;
    script.fillRate = 1;
    rig.mediation->SetScript(script);
    // One second more than the longest wait, so a retry is made under the script that fills.
    rig.app.Seconds(61, 0.05f);
    ASSERT_TRUE(rig.ads->IsInterstitialAvailable());
    // The advert already loaded can still be shown; it is the reload after its close that now
    // fails.
    rig.mediation->SetScript(unfilled);
    auto shown = ShowInterstitial(rig);
    rig.AwaitAnswer(shown);
    ASSERT_EQ(*shown, true);
    // Long enough for the failing reload, its 1 s wait and the retry. The second failure then
    // waits 4 s, so no further load falls inside these 3 s and the last two entries are the reload
    // and its first retry.
    rig.app.Seconds(3, 0.05f);
    const std::vector<double> after = rig.TimesOf("LoadAd", AdFormat::Interstitial);
    ASSERT_GE(after.size(), 3u);
    const std::size_t n = after.size();
    EXPECT_NEAR(after[n - 1] - (after[n - 2] + latency), 1.0, 0.1);
    EXPECT_GE(rig.CountOf("LoadAd", AdFormat::Rewarded), 1) << "the rewarded unit keeps its own count";
}

TEST_F(AdsTestBed, TheRewardedAdvertIsFirstAskedForTenSecondsAfterTheInterstitial) {
    Start();
    app.Seconds(11);
    const auto inter = TimesOf("LoadAd", AdFormat::Interstitial);
    const auto rewarded = TimesOf("LoadAd", AdFormat::Rewarded);
    ASSERT_FALSE(inter.empty());
    ASSERT_FALSE(rewarded.empty());
    // Measured from the first interstitial load and not from the start of the app, so the time the
    // start-up takes does not matter.
    EXPECT_NEAR(rewarded[0] - inter[0], 10.0, 0.05);
}

TEST(MediationKeywords, OnlyTheFirstLoadsOfARunCarryTheKeyword) {
    struct Case {
        const char* name;
        int appSession;
        bool firstSessionOnly;
        std::vector<std::string> expected;
    };
    const std::string k = MediationInterstitial::FIRST_N_INTER_SHOWS_KEYWORD;
    // Two loads carry the keyword and the third does not. In the last case the session number is
    // above 1 while the rule is limited to the first session, so no load is tagged.
    for (const Case& c : {Case{"session 2", 2, false, {k, k, ""}}, Case{"session 1, first only", 1, true, {k, k, ""}},
                          Case{"session 2, first only", 2, true, {"", "", ""}}}) {
        SCOPED_TRACE(c.name);
        AdsRig rig;
        rig.Start(Testing::AdsOptions().WithSession(c.appSession).WithRemote(
            {{"firstNInterShowsFirstSessionOnly", c.firstSessionOnly}}));
        // One load comes from the start and one from each closed advert, so two shows give the
        // three loads in the expected lists.
        for (int i = 0; i < 2; ++i) {
            // Gives the pending load time to fill; a show with nothing ready would answer false.
            rig.app.Seconds(1);
            auto shown = ShowInterstitial(rig);
            rig.AwaitAnswer(shown);
            ASSERT_EQ(*shown, true);
        }
        rig.app.Seconds(1);
        EXPECT_EQ(KeywordsPerLoad(*rig.mediation), c.expected);
    }
}

TEST(MediationBanner, ManualRefreshCountsOnlyTheTimeTheBannerIsVisible) {
    AdsRig rig;
    rig.Start(Testing::AdsOptions().WithRemote({{"customBannerRefresh", true},
                                                {"customBannerRefreshRatePerShow", "[20, 40]"},
                                                {"customBannerRefreshRate", 10}}));
    // The monetization bootstrap showed the banner, starting the first cycle.
    const std::vector<std::string> stopped = [&] {
        std::vector<std::string> v;
        for (const auto& call : rig.mediation->Calls())
            if (call.method == "StopBannerAutoRefresh") v.push_back(call.adUnitId);
        return v;
    }();
    // The SDK's own refresh must be off, and only for this unit, or it would add loads beside the
    // timed ones.
    EXPECT_EQ(stopped, std::vector<std::string>{AdsRig::kBanner});
    const double t0 = rig.TimesOf("LoadAd", AdFormat::Banner).at(0);
    // The second load comes at 20 s. At 30 s the banner is hidden with 10 of its 40 s used, the
    // hidden 5 s are skipped, and the remaining 30 s end at 65 s. The list is then used up, so the
    // plain rate of 10 s gives the load at 75 s. The run ends at 80 s, before a fifth load at 85
    // s.
    rig.app.Seconds(30);
    rig.monetization->HideBanner();
    rig.app.Seconds(5);
    rig.monetization->ShowBanner();
    rig.app.Seconds(45);
    const std::vector<double> loads = rig.TimesOf("LoadAd", AdFormat::Banner);
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_NEAR(loads[1] - t0, 20, 0.1);
    EXPECT_NEAR(loads[2] - t0, 20 + 40 + 5, 0.1) << "the hidden 5 s do not count";
    EXPECT_NEAR(loads[3] - t0, 20 + 40 + 5 + 10, 0.1);
}

TEST(MediationBanner, ANonPositiveRefreshPeriodFallsBackToTenSeconds) {
    AdsRig rig;
    rig.Start(Testing::AdsOptions().WithRemote({{"customBannerRefresh", true}, {"customBannerRefreshRate", 0}}));
    // With the 10 s fallback the loads fall at about 0, 10 and 20 s, so 25 s holds exactly three.
    rig.app.Seconds(25);
    const std::vector<double> loads = rig.TimesOf("LoadAd", AdFormat::Banner);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_NEAR(loads[1] - loads[0], 10, 0.1);
}

TEST_F(AdsTestBed, EveryStepIsReportedAndAPaidImpressionTwice) {
    Start();
    // The rewarded unit is first loaded about 10 s after the interstitial, so a shorter run could
    // find no advert ready.
    app.Seconds(12);
    auto rewarded = RequestRewarded("foodBox");
    AwaitAnswer(rewarded);
    ASSERT_EQ(*rewarded, true);
    const std::vector<std::string> actions = Tracked(BaseMediationAd::EVENTS_CATEGORY);
    // Only the presence of each action is checked, not its order or how often it occurs.
    for (const char* action : {"inter_load_start", "inter_load_success", "rewarded_load_start", "rewarded_load_success",
                               "rewarded_show", "rewarded_shown", "rewarded_closed", "banner_shown"})
        EXPECT_NE(std::find(actions.begin(), actions.end(), action), actions.end()) << action;
    for (const char* category : {"ad", "custom_ad"}) {
        SCOPED_TRACE(category);
        int impressions = 0;
        for (const auto& e : analytics->Events()) {
            if (e.category != category || e.action != "impression") continue;
            ++impressions;
            // Comparing the dumped text pins the keys, their order and the value together. An
            // impression of another unit in this run would fail here too.
            EXPECT_EQ(e.parameters.dump(),
                      R"({"ad_platform":"Mediation","ad_source":"Simulated","ad_unit_name":"rewarded-unit",)"
                      R"("ad_format":"Rewarded","currency":"USD","value":0.01})");
        }
        EXPECT_EQ(impressions, 1);
    }
}

TEST_F(AdsTestBed, ALateRewardDoesNotPayTheNextAdvertAndASecondShowIsRefused) {
    Start();
    app.Seconds(12);
    auto adapter = project.GetContainer()->Resolve<IAdsAdapter>();
    // A reward event with no show waiting.
    mediation->OnAdRewarded.Invoke(Testing::InfoOf(AdFormat::Rewarded, kRewarded), engine::AdReward{"coins", 1});
    auto script = mediation->GetScript();
    // This advert closes without a grant, so a true answer could only come from the stray reward
    // event above.
    script.rewardGranted = false;
    mediation->SetScript(script);
    auto first = std::make_shared<std::optional<bool>>();
    auto second = std::make_shared<std::optional<bool>>();
    AdsRig::Keep(adapter->TryShowRewarded(), first).Forget();
    // Asked in the same frame, while the first show is still open, so it is refused without
    // touching the first one.
    AdsRig::Keep(adapter->TryShowRewarded(), second).Forget();
    app.Frame();
    EXPECT_EQ(*second, false) << "the first caller keeps its completion";
    AwaitAnswer(first);
    EXPECT_EQ(*first, false) << "closed without its own reward";
}

}  // namespace
}  // namespace Services::Ads
