/*
 * Checks the ads service and the banner offset against a scripted mediation. Tests that need their
 * own script or remote settings build an AdsRig and start it with options, while the others use
 * the AdsTestBed fixture and call its Start first.
 */
#include "ads/service/AdsService.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ads/service/BannerOffsetProvider.h"
#include "ads/testing/AdsTestBed.h"
#include "contracts/ads/service/BannerHideSignal.h"
#include "contracts/ads/service/BannerShowSignal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "foundation/engine/screen/PhysicalScreenScaleProvider.h"

namespace Services::Ads {
namespace {

using engine::AdFormat;
using Testing::AdsRig;
using Testing::AdsTestBed;

TEST(AdsStartUp, ASilentSdkHoldsTheStartForFiveSecondsAtMost) {
    AdsRig rig;
    auto silent = AdsRig::DefaultScript();
    silent.latencySeconds = 1000;  // never reports itself ready within the run
    rig.Start(Testing::AdsOptions().WithScript(silent));
    EXPECT_TRUE(*rig.preBootstrapped);
    // About 5 s shows that the timer ended the wait: the scripted SDK alone would have taken 1000
    // s.
    EXPECT_NEAR(rig.preBootstrapSeconds, AdsService::PRE_BOOTSTRAP_TIMEOUT_SECONDS, 0.05);
}

TEST_F(AdsTestBed, RewardPreProcessorsRunOnceEachInOrderAndTheFirstRefusalShowsNothing) {
    Start();
    StepTo(13);
    std::vector<int> ran;
    // Held by shared pointer because the service recognises a repeated pre-processor by its
    // pointer.
    const auto allow = std::make_shared<std::function<engine::Task<bool>()>>([&ran]() -> engine::Task<bool> {
        ran.push_back(1);
        co_return true;
    });
    const auto refuse = std::make_shared<std::function<engine::Task<bool>()>>([&ran]() -> engine::Task<bool> {
        ran.push_back(2);
        co_return false;
    });
    ads->AddRewardPreProcessor(allow);
    // The same pointer again, so it must be ignored: otherwise ran would be {1, 1, 2}.
    ads->AddRewardPreProcessor(allow);
    ads->AddRewardPreProcessor(refuse);
    auto answer = RequestRewarded("foodBox");
    AwaitAnswer(answer);
    EXPECT_EQ(*answer, false);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // The refusal has to come before the adapter is asked, so the mediation sees no show call at
    // all.
    EXPECT_EQ(CountOf("ShowAd", AdFormat::Rewarded), 0);
}

TEST(AdsBanner, ShowAndHideFireTheirSignalsOnlyWhenTheBannerMayShow) {
    for (const bool bannerEnabled : {true, false}) {
        SCOPED_TRACE(bannerEnabled);
        AdsRig rig;
        rig.Start(Testing::AdsOptions().WithRemote({{"bannerEnabled", bannerEnabled}}));
        std::vector<std::string> signals;
        // Subscribed after the start, so signals fired while starting up are not recorded.
        rig.bus->Subscribe<BannerShowSignal>([&] { signals.push_back("show"); });
        rig.bus->Subscribe<BannerHideSignal>([&] { signals.push_back("hide"); });
        rig.ads->HideBanner();
        rig.ads->ShowBanner();
        EXPECT_EQ(rig.ads->IsBannerActive(), bannerEnabled);
        EXPECT_EQ(rig.mediation->IsBannerVisible(AdsRig::kBanner), bannerEnabled);
        // Hiding fires its signal in both rounds, since HideBanner checks nothing. With the banner
        // disabled, ShowBanner returns before its signal, which leaves "hide" alone.
        EXPECT_EQ(signals, bannerEnabled ? (std::vector<std::string>{"hide", "show"})
                                         : std::vector<std::string>{"hide"});
    }
}

TEST_F(AdsTestBed, TheInterfaceMovesOutOfTheBannersWayAndBack) {
    Start();
    ASSERT_TRUE(ads->IsBannerActive());
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Screens", 10);
    engine::RectTransform* row = engine::UiFactory::CreateStretched("Row", canvas->GetTransform());
    // The component sits on the row, below the canvas object, so the offset goes to the row's own
    // rectangle and not to its children.
    auto* provider = row->GetGameObject()->AddComponent<BannerOffsetProvider>();
    // The banner became active before this injection, so the provider has missed the show signal
    // and must take the state from IsBannerActive.
    project.GetContainer()->InjectInto(*provider);
    app.Frames(2);
    EXPECT_FLOAT_EQ(provider->LastOffset(), 0) << "a banner without an advert takes no room";

    mediation->LoadAd(AdFormat::Banner, kBanner);
    app.Seconds(0.6);
    ASSERT_TRUE(mediation->IsBannerOnScreen(kBanner));
    // Repeats the provider's own conversion from banner height to canvas units.
    const float expected = ads->GetBannerHeight() *
                           ::Services::Screen::PhysicalScreenScaleProvider::GetPhysicalScreenScaleFactor() /
                           canvas->GetScaleFactor();
    // Rules out a zero height, with which the two comparisons below would pass without anything
    // having moved.
    EXPECT_GT(expected, 0);
    EXPECT_FLOAT_EQ(provider->LastOffset(), expected);
    // Position defaults to Top, so making room pulls the upper edge down and offsetMax.y is the
    // negated offset.
    EXPECT_FLOAT_EQ(row->GetOffsetMax().y, -expected);

    // The hide handler itself must reset the row, because LateUpdate does nothing once the banner
    // is inactive.
    ads->HideBanner();
    app.Frame();
    EXPECT_FLOAT_EQ(row->GetOffsetMax().y, 0);
}

}  // namespace
}  // namespace Services::Ads
