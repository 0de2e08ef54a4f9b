/*
 * Drives the monetization service, the ads service and the alerts queue against simulated
 * mediation, and checks which requests are shown, refused, announced, paid and reported. A request
 * hands back a shared optional that stays empty until the service answers, so frames have to be
 * stepped before it is read. An empty optional equals neither true nor false, so comparing it with
 * either also proves that an answer came. StepTo takes seconds since the bootstrap, while Now()
 * runs on the rig's own time, hence the subtractions of bootstrappedAt. Table tests build a new
 * AdsRig for each row, so timeouts, coins and counts do not carry over.
 */
#include "ads/monetization/AdsMonetizationService.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/monetization/PreInterAlert.h"
#include "ads/testing/AdsTestBed.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace Game::Services::AdsMonetization {
namespace {

using engine::AdFormat;
using ::Services::Ads::Testing::AdsRig;
using ::Services::Ads::Testing::AdsTestBed;

// The countdown texts the alert showed, each with the time it first appeared.
struct Countdown {
    std::vector<std::string> texts;
    std::vector<double> times;
};

// Frames until the request is answered, noting the alert's countdown on the way.
Countdown WatchAlert(AdsRig& rig, const std::shared_ptr<std::optional<bool>>& answer, double maxSeconds = 30) {
    Countdown seen;
    const double until = rig.Now() + maxSeconds;
    // The time limit keeps a request that is never answered from hanging the test. The result is
    // then returned just the same, so the caller has to check the answer itself.
    while (!answer->has_value() && rig.Now() < until) {
        rig.app.Frame();
        // The cast gives null both when the queue shows nothing and when another kind of alert is
        // in front; such frames record nothing.
        auto* alert = dynamic_cast<PreInterAlert*>(rig.alerts->GetCurrent());
        const engine::Text* text = alert ? alert->_countdownText.Get() : nullptr;
        // Only a change of text is recorded, so texts[i] first appeared at times[i] however many
        // frames it stayed. The empty check must come first, because back() on an empty vector is
        // undefined.
        if (text && (seen.texts.empty() || seen.texts.back() != text->GetText())) {
            seen.texts.push_back(text->GetText());
            seen.times.push_back(rig.Now());
        }
    }
    return seen;
}

TEST_F(AdsTestBed, AnAnnouncedInterstitialCountsDownShowsAndPaysThenTheTimeoutsGrow) {
    Start();  // app session 2
    StepTo(11.9);
    auto early = RequestInterstitial("cleaningEnd");
    app.Frame();
    EXPECT_EQ(*early, false) << "12 s must pass after the app bootstrapped";
    EXPECT_EQ(CountOf("ShowAd", AdFormat::Interstitial), 0);
    EXPECT_EQ(alerts->GetQueueSize(), 0) << "no countdown when the timing refuses";

    StepTo(12.1);
    auto first = RequestInterstitial("cleaningEnd");
    const Countdown countdown = WatchAlert(*this, first);
    ASSERT_EQ(*first, true);
    const double ended = Now();
    // An assertion rather than an expectation: with fewer than three texts, end() - 3 and the
    // unsigned size() - 3 below would both go out of range.
    ASSERT_GE(countdown.texts.size(), 3u);
    const std::vector<std::string> digits(countdown.texts.end() - 3, countdown.texts.end());
    EXPECT_EQ(digits, (std::vector<std::string>{"3...", "2...", "1..."}));
    // Index of "3..." counted from the back, so that any text seen before it does not matter: four
    // recorded texts give 1, exactly three give 0.
    const std::size_t three = countdown.texts.size() - 3;
    // "3..." shows from the alert's entrance; the count starts once the entrance has ended.
    EXPECT_GE(countdown.times[three + 1] - countdown.times[three], 1.0 - 0.02);
    EXPECT_NEAR(countdown.times[three + 2] - countdown.times[three + 1], 1.0, 0.05);
    const std::vector<double> shows = TimesOf("ShowAd", AdFormat::Interstitial);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_NEAR(shows[0] - countdown.times[three + 2], 1.0, 0.05) << "the advert follows the last second";
    EXPECT_NEAR(ended - shows[0], 2.0, 0.05) << "and is answered when it closes";
    EXPECT_EQ(coins->balance, 300);
    ASSERT_EQ(coins->from.size(), 1u);
    // The coins fly from the middle of the screen. Casting before dividing keeps the half pixel: a
    // width of 1081 gives 540.5.
    EXPECT_FLOAT_EQ(coins->from[0].x, static_cast<float>(engine::Screen::Width()) / 2);
    EXPECT_FLOAT_EQ(coins->from[0].y, static_cast<float>(engine::Screen::Height()) / 2);
    EXPECT_EQ(interShown, std::vector<int>{1});
    EXPECT_EQ(Tracked("inter_with_placement", "shown"), std::vector<std::string>{"cleaningEnd"});

    // Each timeout counts from the end of the previous advert; "miniGameEnd" comes unannounced.
    double last = ended;
    // The waits after the second, third and later adverts of this session; the repeated 15 shows
    // that the last value stays in force. If an advert ended 20 s after the bootstrap, a wait of
    // 24 is probed at 43.9 s, refused, and at 44.1 s, shown. The refused probe must not restart
    // the wait, or the second one would fail.
    for (const double timeout : {24.0, 36.0, 15.0, 15.0}) {
        SCOPED_TRACE(timeout);
        StepTo(last - bootstrappedAt + timeout - 0.1);
        auto refused = RequestInterstitial("miniGameEnd");
        app.Frame();
        EXPECT_EQ(*refused, false);
        StepTo(last - bootstrappedAt + timeout + 0.1);
        auto shown = RequestInterstitial("miniGameEnd");
        AwaitAnswer(shown);
        EXPECT_EQ(*shown, true);
        last = Now();
    }
    EXPECT_EQ(interShown, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(coins->balance, 300) << "unannounced interstitials pay nothing";
}

TEST(InterstitialTiming, TheFirstSessionWaitsTenTwentyAndThirtySeconds) {
    AdsRig rig;
    rig.Start(::Services::Ads::Testing::AdsOptions().WithSession(1));
    double last = rig.bootstrappedAt;
    // The first wait runs from the bootstrap and the others from the end of the advert before, so
    // the probes start at 9.9 s and 10.1 s. The fourth value checks that the wait settles at 15 s
    // after the three of the first session.
    for (const double timeout : {10.0, 20.0, 30.0, 15.0}) {
        SCOPED_TRACE(timeout);
        rig.StepTo(last - rig.bootstrappedAt + timeout - 0.1);
        EXPECT_FALSE(rig.ads->IsInterstitialCanBePresented());
        rig.StepTo(last - rig.bootstrappedAt + timeout + 0.1);
        auto shown = rig.RequestInterstitial("miniGameEnd");
        rig.AwaitAnswer(shown);
        EXPECT_EQ(*shown, true);
        last = rig.Now();
    }
}

TEST_F(AdsTestBed, RewardedAdvertsPauseInterstitialsOnlyWhenTheyPaid) {
    Start();
    StepTo(13);
    auto paid = RequestRewarded("timeSkipButton");
    AwaitAnswer(paid);
    ASSERT_EQ(*paid, true);
    EXPECT_EQ(Tracked("reward_with_placement", "shown"), std::vector<std::string>{"timeSkipButton"});
    const double rewardedEnd = Now();
    // 29.8 s and then 0.3 s more put the two checks on either side of the 30 s pause, at about
    // 29.8 s and 30.1 s after the reward.
    app.Seconds(29.8);
    EXPECT_FALSE(ads->IsInterstitialCanBePresented()) << "30 s after a granted reward";
    app.Seconds(0.3);
    EXPECT_TRUE(ads->IsInterstitialCanBePresented());
    EXPECT_GT(Now() - rewardedEnd, 30);

    // Closed early: no reward, no pause.
    auto script = mediation->GetScript();
    script.rewardGranted = false;
    mediation->SetScript(script);
    app.Seconds(12);  // the next rewarded advert loads
    auto unpaid = RequestRewarded("timeSkipButton");
    AwaitAnswer(unpaid);
    EXPECT_EQ(*unpaid, false);
    // The pause from the paid advert ended before the 12 s of loading, so a refusal here could
    // only come from the unpaid one.
    EXPECT_TRUE(ads->IsInterstitialCanBePresented());
}

TEST_F(AdsTestBed, AdsOffRefuseInterstitialsButPlayRewardedAndAnExpandedBannerRefusesBoth) {
    Start();
    StepTo(13);
    ASSERT_TRUE(ads->IsBannerActive()) << "the monetization bootstrap shows the banner";
    monetization->SetAdsEnabled(false);
    EXPECT_FALSE(ads->IsBannerActive()) << "switching ads off hides the banner";
    auto inter = RequestInterstitial("miniGameEnd");
    app.Frame();
    EXPECT_EQ(*inter, false);
    auto rewarded = RequestRewarded("foodBox");
    AwaitAnswer(rewarded);
    EXPECT_EQ(*rewarded, true);

    monetization->SetAdsEnabled(true);
    // The rewarded advert just played was paid and so holds interstitials back for 30 s. Waiting
    // 31 s leaves the expanded banner as the only reason for the refusals that follow.
    app.Seconds(31);
    mediation->OnBannerExpanded.Invoke(::Services::Ads::Testing::InfoOf(AdFormat::Banner, kBanner));
    auto whileExpandedInter = RequestInterstitial("miniGameEnd");
    auto whileExpandedRewarded = RequestRewarded("foodBox");
    app.Frame();
    EXPECT_EQ(*whileExpandedInter, false);
    EXPECT_EQ(*whileExpandedRewarded, false);
    mediation->OnBannerCollapsed.Invoke(::Services::Ads::Testing::InfoOf(AdFormat::Banner, kBanner));
    EXPECT_TRUE(ads->IsInterstitialCanBePresented());
}

TEST_F(AdsTestBed, AClockSetBackDoesNotHoldInterstitialsBack) {
    Start();
    StepTo(12.1);
    auto first = RequestInterstitial("miniGameEnd");
    AwaitAnswer(first);
    ASSERT_EQ(*first, true);
    // The device's date goes an hour back, as a summer-time change would.
    app.clock().SetUtcNowUnixMs(app.clock().UtcNowUnixMs() - 3600 * 1000);
    // The wait after the first advert is 24 s. Measured by the device's date, the elapsed time
    // would be about -3576 s and the interstitial would stay blocked for another hour; a monotonic
    // clock sees 24.1 s.
    app.Seconds(24.1);
    EXPECT_TRUE(ads->IsInterstitialCanBePresented());
}

// One row per rule of the placement decision; each row runs on fresh layers.
TEST(AdPlacements, EachRuleOfTheDecision) {
    // The alert field tells whether the countdown was in front on any frame, coins is the final
    // balance, and answer also decides how many ShowAd calls and analytics reports are expected:
    // one of each or none.
    struct Case {
        const char* name;
        AdsRig::Options options;
        double at;  // seconds after bootstrap
        bool rewarded;
        const char* placement;
        bool answer;
        bool alert;
        int coins;
    };
    AdsRig::Options restricted;
    restricted.remote = {{"restrictedAdsPlacements", R"(["cleaningEnd","foodBox"])"}};
    AdsRig::Options gateOpen;
    // Here the tutorial step is still undone, which holds interstitials back until 40 s after the
    // bootstrap. The last two rows probe that limit at 39.9 s and 40.1 s, long after the 12 s
    // timing has stopped refusing.
    gateOpen.gateStepDone = false;
    AdsRig::Options noReward;
    noReward.remote = {{"rewardForInterEnabled", false}};
    const std::vector<Case> cases{
        {"an announced interstitial", {}, 13, false, "cleaningEnd", true, true, 300},
        {"a plain placement: no alert, no coins", {}, 13, false, "miniGameEnd", true, false, 0},
        {"announcements off", noReward, 13, false, "cleaningEnd", true, false, 0},
        {"the timing refuses: no alert", {}, 5, false, "cleaningEnd", false, false, 0},
        {"a restricted interstitial", restricted, 13, false, "cleaningEnd", false, false, 0},
        {"a restricted rewarded advert", restricted, 13, true, "foodBox", false, false, 0},
        {"another rewarded placement", restricted, 13, true, "timeSkipButton", true, false, 0},
        {"tutorial step open at 39.9 s", gateOpen, 39.9, false, "miniGameEnd", false, false, 0},
        {"tutorial step open at 40.1 s", gateOpen, 40.1, false, "miniGameEnd", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRig rig;
        rig.Start(c.options);
        rig.StepTo(c.at);
        auto answer = c.rewarded ? rig.RequestRewarded(c.placement) : rig.RequestInterstitial(c.placement);
        bool alertSeen = false;
        const double until = rig.Now() + 20;
        // Frames are stepped here by hand because the alert leaves the queue before the answer
        // arrives; looking only afterwards would miss it.
        while (!answer->has_value() && rig.Now() < until) {
            rig.app.Frame();
            alertSeen = alertSeen || dynamic_cast<PreInterAlert*>(rig.alerts->GetCurrent());
        }
        EXPECT_EQ(*answer, c.answer);
        EXPECT_EQ(alertSeen, c.alert);
        EXPECT_EQ(rig.coins->balance, c.coins);
        const AdFormat format = c.rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
        EXPECT_EQ(rig.CountOf("ShowAd", format), c.answer ? 1 : 0);
        EXPECT_EQ(rig.Tracked(c.rewarded ? "reward_with_placement" : "inter_with_placement").size(), c.answer ? 1u : 0u);
    }
}

TEST(AdPlacements, TheTutorialStepIsANameOrAnyNumberAndAnythingElseTurnsTheGateOff) {
    struct Case {
        const char* value;
        bool shownAt13;
        bool shownAt41;
    };
    // A value that is understood keeps the gate shut at 13 s, and by 41 s the 40 s limit has let
    // interstitials through. "Nonsense" leaves no gate, so both requests succeed: the first advert
    // ends near 15 s, and its 24 s wait is over at about 39 s.
    for (const Case& c : {Case{"MiniGameScreenOpening", false, true}, Case{"16", false, true},
                          Case{"99", false, true}, Case{"Nonsense", true, true}}) {
        SCOPED_TRACE(c.value);
        AdsRig rig;
        rig.Start(::Services::Ads::Testing::AdsOptions()
                      .WithRemote({{"interActivationTutorialStep", c.value}})
                      .WithGateStepOpen());
        rig.StepTo(13);
        auto first = rig.RequestInterstitial("miniGameEnd");
        rig.AwaitAnswer(first);
        EXPECT_EQ(*first, c.shownAt13);
        rig.StepTo(41);
        auto later = rig.RequestInterstitial("miniGameEnd");
        rig.AwaitAnswer(later);
        EXPECT_EQ(*later, c.shownAt41);
    }
}

TEST_F(AdsTestBed, ASecondRequestDuringTheCountdownIsRefusedAndPaysNothing) {
    Start();
    StepTo(13);
    auto first = RequestInterstitial("cleaningEnd");
    app.Frames(30);
    auto second = RequestInterstitial("washingEnd");
    app.Frame();
    EXPECT_EQ(*second, false) << "no second countdown promising coins";
    // The one alert in the queue belongs to the first request, which the refused one must leave
    // undisturbed.
    EXPECT_EQ(alerts->GetQueueSize(), 1);
    AwaitAnswer(first);
    EXPECT_EQ(*first, true);
    EXPECT_EQ(coins->balance, 300);
    EXPECT_EQ(CountOf("ShowAd", AdFormat::Interstitial), 1);
    EXPECT_EQ(Tracked("inter_with_placement"), std::vector<std::string>{"cleaningEnd"});
}

TEST_F(AdsTestBed, AnAlertThatGoesEarlyStillReleasesTheRequest) {
    Start();
    StepTo(13);
    auto answer = RequestInterstitial("cleaningEnd");
    app.Frames(10);
    auto* alert = dynamic_cast<PreInterAlert*>(alerts->GetCurrent());
    ASSERT_NE(alert, nullptr);
    // Destroying the alert skips the rest of its countdown, so Leave never runs and the awaiter is
    // completed by OnDestroy instead. Whether the advert is then shown is left open; the test only
    // requires an answer within 5 s.
    engine::GameObject::Destroy(alert->GetGameObject());
    app.Frames(2);
    AwaitAnswer(answer, 5);
    ASSERT_TRUE(answer->has_value()) << "the request does not wait for ever";
}

TEST(RewardedAdverts, AnAdvertThatPaysNothingAnswersFalseAndReportsNothing) {
    struct Case {
        const char* name;
        engine::SimulatedAdMediation::Script script;
        // Counts calls to ShowAd, not adverts seen: one that fails to display has still been asked
        // for and counts 1, while with a fill rate of 0 nothing is loaded and the call is never
        // made.
        int shows;
    };
    auto unrewarded = AdsRig::DefaultScript();
    unrewarded.rewardGranted = false;
    auto failing = AdsRig::DefaultScript();
    failing.perFormat[AdFormat::Rewarded].displayFails = true;
    auto unfilled = AdsRig::DefaultScript();
    unfilled.perFormat[AdFormat::Rewarded].fillRate = 0;
    for (const Case& c : {Case{"closed before its reward", unrewarded, 1}, Case{"failing to display", failing, 1},
                          Case{"none loaded", unfilled, 0}}) {
        SCOPED_TRACE(c.name);
        AdsRig rig;
        rig.Start(::Services::Ads::Testing::AdsOptions().WithScript(c.script));
        rig.StepTo(13);
        auto answer = rig.RequestRewarded("notEnoughtEnergyModal");
        rig.AwaitAnswer(answer);
        EXPECT_EQ(*answer, false);
        EXPECT_EQ(rig.CountOf("ShowAd", AdFormat::Rewarded), c.shows);
        EXPECT_TRUE(rig.Tracked("reward_with_placement").empty());
    }
}

TEST_F(AdsTestBed, ASecondRewardedRequestWhileOneIsOnScreenIsRefused) {
    Start();
    StepTo(13);
    auto first = RequestRewarded("timeSkipButton");
    // Made before any frame has passed, so the refusal has to hold from the moment the first
    // request starts.
    auto second = RequestRewarded("foodBox");
    app.Frames(2);
    EXPECT_EQ(*second, false);
    EXPECT_FALSE(first->has_value()) << "the first advertisement is still on screen";
    AwaitAnswer(first);
    EXPECT_EQ(*first, true);
    EXPECT_EQ(CountOf("ShowAd", AdFormat::Rewarded), 1);
    EXPECT_EQ(Tracked("reward_with_placement"), std::vector<std::string>{"timeSkipButton"});
}

}  // namespace
}  // namespace Game::Services::AdsMonetization
